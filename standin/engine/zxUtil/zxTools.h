/*
 * Describes milling cutters as named numbers plus the profiles of the holder and arbor. Each kind
 * is little more than a constructor that turns its positional arguments into a map, and the base
 * classes complete, check and store it. Readers see either the whole map or the two figures of the
 * simplified cutter end, diameter and corner radius. There are no setters, so a tool changes only
 * by assignment of another.
 */
#pragma once

#include <zxUtil/zxToolHelper.h>

#include <map>
#include <string>

namespace cadcam {

// Stored among the dimensions as a double, so Full becomes 2.0. GetCornerRadius does not consult
// it.
enum class zxCornerRadiusType { None = 0, Corner = 1, Full = 2 };

// A cutter with its arbor and holder. It keeps its dimensions by name, exactly as they were given;
// angles are in degrees. The constructors refuse numbers that are not finite.
class zxTool {
 public:
  using Dimensions = std::map<std::string, double>;
  using Arbor = zxArborDefinition<double>;
  using Holder = zxHolderDefinition<double>;

  // Virtual, so that a tool can be deleted through a pointer to this base.
  virtual ~zxTool() = default;

  // The name of the class without its prefix, such as "EndMill".
  const std::string& GetKind() const { return kind_; }
  // Iterates in alphabetical order of the names, not in the order of a constructor's arguments.
  const Dimensions& GetDimensions() const { return dimensions_; }
  const Arbor& GetArbor() const { return arbor_; }
  const Holder& GetHolder() const { return holder_; }

  // The calculation takes the end of any tool for a disc of this diameter with a rounded edge.
  virtual double GetDiameter() const { return dimensions_.at("Diameter"); }
  // Looks the radius up by name, so a kind whose radius follows from its diameter has to override
  // it.
  virtual double GetCornerRadius() const;

 protected:
  // A kind has to supply "Diameter": GetDiameter reads it with at, which throws std::out_of_range
  // when the name is absent.
  zxTool(std::string kind, Dimensions dimensions, Holder holder, Arbor arbor);

 private:
  std::string kind_;
  Dimensions dimensions_;
  Holder holder_;
  Arbor arbor_;
};

// The base of the ten kinds. Their constructors end in the units, or in an extender and the units.
class zxTypedRevolvedTool : public zxTool {
 public:
  using Units = measures::zxUnitsFactory::Units;

  // A shoulder of its own diameter, which starts at a height above the tip.
  struct zxShoulderDefinitionExtender {
    // The units are accepted but not kept, and the numbers are not converted.
    zxShoulderDefinitionExtender(double shoulderDiameter, double startHeight, Units)
        : diameter(shoulderDiameter), start(startHeight) {}

    double diameter;
    double start;
  };

 protected:
  // What every kind has above its cutting edge.
  struct Body {
    // The kinds fill this struct by position, so the order of the fields matters. Exchanging the
    // two lengths would still compile and would swap their values in every kind.
    Holder holder;
    double shoulderLength;
    double fluteLength;
    Arbor arbor;
  };

  // Takes no account of the units. The holder and arbor are copied out of the body, so the body
  // may be a temporary.
  zxTypedRevolvedTool(std::string kind, Dimensions cutter, const Body& body, Units);
  zxTypedRevolvedTool(std::string kind, Dimensions cutter, const Body& body,
                      const zxShoulderDefinitionExtender& shoulder, Units units);
};

class zxEndMill : public zxTypedRevolvedTool {
 public:
  // The trailing arguments select the base constructor: units alone, or a shoulder extender and
  // then units. Diameter 10, shoulder length 30 and flute length 20 are stored as three
  // dimensions, and the corner radius is found to be 0.
  zxEndMill(double diameter, const Holder& holder, double shoulderLength, double fluteLength,
            const Arbor& arbor, const auto&... ending)
      : zxTypedRevolvedTool("EndMill", {{"Diameter", diameter}},
                            {holder, shoulderLength, fluteLength, arbor}, ending...) {}
};

class zxSphereMill : public zxTypedRevolvedTool {
 public:
  zxSphereMill(double diameter, const Holder& holder, double shoulderLength, double fluteLength,
               const Arbor& arbor, const auto&... ending)
      : zxTypedRevolvedTool("SphereMill", {{"Diameter", diameter}},
                            {holder, shoulderLength, fluteLength, arbor}, ending...) {}

  // The end is a half ball, and no radius is stored for the base lookup to find. Diameter 10 gives
  // 5.
  double GetCornerRadius() const override { return GetDiameter() / 2; }
};

class zxBullMill : public zxTypedRevolvedTool {
 public:
  // The corner radius is stored under the name that the base lookup tries first, so no override is
  // needed.
  zxBullMill(double diameter, const Holder& holder, double shoulderLength, double fluteLength,
             const Arbor& arbor, double cornerRadius, const auto&... ending)
      : zxTypedRevolvedTool("BullMill", {{"Diameter", diameter}, {"CornerRadius", cornerRadius}},
                            {holder, shoulderLength, fluteLength, arbor}, ending...) {}
};

class zxTaperMill : public zxTypedRevolvedTool {
 public:
  // The corner radius is stored and reported as given whatever the corner type says, even for
  // None.
  zxTaperMill(double diameter, const Holder& holder, double shoulderLength, double fluteLength,
              const Arbor& arbor, double cornerRadius, double taperAngle,
              zxCornerRadiusType cornerType, const auto&... ending)
      : zxTypedRevolvedTool("TaperMill",
                            {{"Diameter", diameter},
                             {"CornerRadius", cornerRadius},
                             {"TaperAngle", taperAngle},
                             {"CornerRadiusType", static_cast<double>(cornerType)}},
                            {holder, shoulderLength, fluteLength, arbor}, ending...) {}
};

class zxLolMill : public zxTypedRevolvedTool {
 public:
  zxLolMill(double diameter, const Holder& holder, double shoulderLength, double fluteLength,
            const Arbor& arbor, double neckDiameter, const auto&... ending)
      : zxTypedRevolvedTool("LolMill", {{"Diameter", diameter}, {"NeckDiameter", neckDiameter}},
                            {holder, shoulderLength, fluteLength, arbor}, ending...) {}

  // Half the cutting diameter, as for a ball; the neck diameter plays no part. Diameter 12 with
  // neck 6 gives 6.
  double GetCornerRadius() const override { return GetDiameter() / 2; }
};

class zxChamferMill : public zxTypedRevolvedTool {
 public:
  // The first argument is the diameter at the tip, while GetDiameter returns the eighth. Both are
  // plain doubles, so the compiler does not notice if they are exchanged.
  zxChamferMill(double tipDiameter, const Holder& holder, double shoulderLength, double fluteLength,
                const Arbor& arbor, double cornerRadius, double taperAngle, double diameter,
                zxCornerRadiusType cornerType, const auto&... ending)
      : zxTypedRevolvedTool("ChamferMill",
                            {{"TipDiameter", tipDiameter},
                             {"CornerRadius", cornerRadius},
                             {"TaperAngle", taperAngle},
                             {"Diameter", diameter},
                             {"CornerRadiusType", static_cast<double>(cornerType)}},
                            {holder, shoulderLength, fluteLength, arbor}, ending...) {}
};

class zxBarrelBarrSecMill : public zxTypedRevolvedTool {
 public:
  // Accepts units only, with no shoulder extender. The diameter is the fifth argument, after the
  // neck and three radii that run from upper to lower. With no CornerRadius stored, the lower
  // radius serves as the corner radius.
  zxBarrelBarrSecMill(double neckDiameter, double upperRadius, double profileRadius,
                      double lowerRadius, double diameter, double axialDistance,
                      const Holder& holder, double shoulderLength, double fluteLength,
                      const Arbor& arbor, Units units)
      : zxTypedRevolvedTool("BarrelBarrSecMill",
                            {{"NeckDiameter", neckDiameter},
                             {"UpperRadius", upperRadius},
                             {"ProfileRadius", profileRadius},
                             {"LowerRadius", lowerRadius},
                             {"Diameter", diameter},
                             {"AxialDistance", axialDistance}},
                            {holder, shoulderLength, fluteLength, arbor}, units) {}
};

class zxBarrelLensMill : public zxTypedRevolvedTool {
 public:
  // Stores both radii that GetCornerRadius looks for, and the corner radius takes precedence. The
  // lower radius is then available only through the dimensions.
  zxBarrelLensMill(double diameter, const Holder& holder, double shoulderLength, double fluteLength,
                   const Arbor& arbor, double cornerRadius, double lowerRadius,
                   const auto&... ending)
      : zxTypedRevolvedTool(
            "BarrelLensMill",
            {{"Diameter", diameter}, {"CornerRadius", cornerRadius}, {"LowerRadius", lowerRadius}},
            {holder, shoulderLength, fluteLength, arbor}, ending...) {}
};

class zxBarrelTangentMill : public zxTypedRevolvedTool {
 public:
  // Here the diameter comes first and the holder after the radii. The lower radius is what
  // GetCornerRadius returns, and an extender is not accepted.
  zxBarrelTangentMill(double diameter, double profileRadius, double lowerRadius,
                      const Holder& holder, double shoulderLength, double fluteLength,
                      const Arbor& arbor, Units units)
      : zxTypedRevolvedTool("BarrelTangentMill",
                            {{"Diameter", diameter},
                             {"ProfileRadius", profileRadius},
                             {"LowerRadius", lowerRadius}},
                            {holder, shoulderLength, fluteLength, arbor}, units) {}
};

class zxBarrelTaperMill : public zxTypedRevolvedTool {
 public:
  // The radii run from lower to upper, the reverse of zxBarrelBarrSecMill, so arguments cannot be
  // carried over from one to the other by position. GetDiameter returns the first argument, not
  // the tip diameter, and the corner radius is the lower radius.
  zxBarrelTaperMill(double diameter, double taperAngle, double lowerRadius, double profileRadius,
                    double upperRadius, double tipDiameter, const Holder& holder,
                    double shoulderLength, double fluteLength, const Arbor& arbor,
                    const auto&... ending)
      : zxTypedRevolvedTool("BarrelTaperMill",
                            {{"Diameter", diameter},
                             {"TaperAngle", taperAngle},
                             {"LowerRadius", lowerRadius},
                             {"ProfileRadius", profileRadius},
                             {"UpperRadius", upperRadius},
                             {"TipDiameter", tipDiameter}},
                            {holder, shoulderLength, fluteLength, arbor}, ending...) {}
};

}  // namespace cadcam
