/*
 * Turns a toolpath into a sequence of stream events: open path, parameters, the moves of each
 * section, close path. For each section the move data is reset, a section visitor fills it in, and
 * the move visitor, which holds a pointer to the same data, then handles the moves one by one. The
 * options have to reach the move visitor before the first section.
 */
#include "processing/zxiToolpathStreamer.h"

#include <utility>

#include "strategies/zxiMessages.h"
#include "zxaPlatform.h"

namespace {

// Notes what kind of section the moves that follow belong to.
class zxiToolpathSectionVisitor : public cadcam::zxTPSVisitor {
 public:
  explicit zxiToolpathSectionVisitor(zxiCurrentMoveData* moveData) : moveData_(moveData) {}

  void VisitLink(const cadcam::zxTPLink& link) override {
    moveData_->linkType = link.GetLinkType();
  }
  void VisitCuttingSection(const cadcam::zxTPContour&) override { moveData_->sectionCuts = true; }
  void VisitOtherSection(const cadcam::zxTPSection&) override {}

 private:
  zxiCurrentMoveData* moveData_;
};

// The host gets the points of every kind of fit alike.
class zxiToolpathFitVisitor : public cadcam::zxTPSFitVisitor {
 public:
  void VisitKind1(const cadcam::zxTPSFit&) override {}
  void VisitKind2(const cadcam::zxTPSFit&) override {}
  void VisitKind3(const cadcam::zxTPSFit&) override {}
};

// True only if the attribute is present, holds a bool and that bool is false. A missing attribute
// or one of another type counts as no breach, so it causes no warning.
bool BreaksAllowances(const cadcam::zxTPSection& section) {
  const auto attribute = section.GetAttributes().find(cadcam::zxTPSection::kWithinAllowances);
  if (attribute == section.GetAttributes().end()) return false;
  const auto* within = dynamic_cast<const misc::TAnyType<bool>*>(attribute->second.Get());
  return within != nullptr && !within->value;
}

}  // namespace

// The move visitor is built from the members, because the parameters have been moved from by then.
// It also keeps the address of `moveData_`, which is why this object cannot be copied.
zxiToolpathStreamer::zxiToolpathStreamer(zxiToolpathStream output, zxiMessageStream messages,
                                         const zxaPlatform* platform, zxGeoLib* geoLib)
    : output_(std::move(output)),
      messages_(std::move(messages)),
      platform_(platform),
      moveVisitor_(output_, messages_, platform, geoLib, &moveData_) {}

void zxiToolpathStreamer::Stream(const cadcam::zxToolPath& toolpath, const pvString& name,
                                 const zxiStreamOptions& options) {
  moveVisitor_.SetOptions(options);
  const std::string pathName = platform_->ToUTF8(name);
  output_->OnOpenPath(pathName);
  for (const zxiToolpathParameter& parameter : parameters_)
    output_->OnParameter(platform_->ToUTF8(parameter.name),
                         platform_->ToUTF8(parameter.value.str()));

  toolpath.ForEachSection([&](const cadcam::zxTPSection& section) {
    StreamSection(section, toolpath.GetMoveReportsMapper());
  });

  // Has to come before the path is closed, so that a command that unlocks the tool axis still
  // falls inside the path.
  moveVisitor_.Finish();
  output_->OnClosePath(pathName);
}

void zxiToolpathStreamer::StreamSection(const cadcam::zxTPSection& section,
                                        const cadcam::zxMoveReportsMapper& reports) {
  // Only swarf milling has allowances, so the text names it whatever the strategy.
  if (messages_ && BreaksAllowances(section))
    messages_->OnWarning(platform_->ToUTF8(MsgGougeAllowancesNotRespected("Advanced Swarf")));

  // Without this reset a link type or cutting flag from the section before would carry over.
  // Assigning in place keeps the address that the move visitor holds.
  moveData_ = {};
  zxiToolpathSectionVisitor sectionVisitor(&moveData_);
  section.Accept(sectionVisitor);

  zxiToolpathFitVisitor fitVisitor;
  for (const auto& fit : section) {
    fit->Accept(fitVisitor);
    for (const cadcam::zxMovePointer& move : *fit) {
      // Set for each move, also to null, or a move without a report would be handled with that of
      // an earlier one.
      moveVisitor_.SetMoveReport(reports.HasReport(move) ? &reports.GetReport(move) : nullptr);
      move->Accept(moveVisitor_);
    }
  }
}
