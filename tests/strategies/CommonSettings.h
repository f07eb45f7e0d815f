#pragma once

#include <string>

// What the spindle, tolerance, clearance and distance keys of the example jobs come to.
inline const std::string kCommonSettings = R"(
    RapidRetractFlg: true; SpindleSpeed: 9000; SpindleDirection: 0; CutTolerance: 0.01;
    MaxAngleChangeFlg: false; CollCtrlParams.ClearanceType: 0; ToolShaftUpperClearance: 0.5;
    ArborUpperClearance: 1; HolderUpperClearance: 3; UserDefinedExitFeedDistanceFlg: true;
    ApproachFeedPlaneIncremental: 2; RetractFeedPlaneIncremental: 1.5; AirMoveSafetyDistance: 5;
    RetractPlaneIncremental: 10; )";
