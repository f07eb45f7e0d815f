#pragma once

#include <zxUtil/zxAutoPointer.h>
#include <zxUtil/zxTPoint.h>

#include <optional>

namespace cadcam {

class zxCNCMove;
class zx3axMove;
class zx5axMove;
class zx6axMove;

// A kind of move that a visitor does not take up goes to `Default`.
class zxCNCMoveVisitor {
 public:
  virtual ~zxCNCMoveVisitor() = default;

  virtual void Visit(const zx6axMove&) { Default(); }
  virtual void Visit(const zx5axMove&) { Default(); }
  virtual void Visit(const zx3axMove&) { Default(); }
  virtual void Visit(const zxCNCMove&) { Default(); }
  virtual void Default() {}
};

// A move of the tool's tip to a position, in absolute coordinates.
class zxCNCMove {
 public:
  zxCNCMove(const zxPoint3d& position, double feedRate, bool rapid)
      : position_(position), feedRate_(feedRate), rapid_(rapid) {}
  virtual ~zxCNCMove() = default;

  virtual void Accept(zxCNCMoveVisitor& visitor) const { visitor.Visit(*this); }

  const zxPoint3d& GetPosition() const { return position_; }
  double GetFeedRate() const { return feedRate_; }
  bool IsRapidMove() const { return rapid_; }

 private:
  zxPoint3d position_;
  double feedRate_;
  bool rapid_;
};

class zx3axMove : public zxCNCMove {
 public:
  using zxCNCMove::zxCNCMove;

  void Accept(zxCNCMoveVisitor& visitor) const override { visitor.Visit(*this); }
};

// A move with a tool axis and, where the tool touches the part, the normal there.
class zx5axMove : public zxCNCMove {
 public:
  zx5axMove(const zxPoint3d& position, const zxPoint3d& toolAxis, double feedRate, bool rapid,
            const std::optional<zxPoint3d>& contactNormal = std::nullopt)
      : zxCNCMove(position, feedRate, rapid), toolAxis_(toolAxis), contactNormal_(contactNormal) {}

  void Accept(zxCNCMoveVisitor& visitor) const override { visitor.Visit(*this); }

  const zxPoint3d& GetToolAxis() const { return toolAxis_; }
  bool HasPotentialSurfContactPoint() const { return contactNormal_.has_value(); }
  const zxPoint3d& GetPotentialSurfaceCPOrient() const { return contactNormal_.value(); }

 private:
  zxPoint3d toolAxis_;
  std::optional<zxPoint3d> contactNormal_;
};

// A move of a machine that can also turn the tool about its axis.
class zx6axMove : public zx5axMove {
 public:
  using zx5axMove::zx5axMove;

  void Accept(zxCNCMoveVisitor& visitor) const override { visitor.Visit(*this); }
};

using zxMovePointer = misc::zxAutoPointer<zxCNCMove>;

}  // namespace cadcam
