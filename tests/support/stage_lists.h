// The lists of a column stage and of its ports and sub-models for the shared-list tables of the
// stage types. The stage holds A, B, C and D. Its balances read every port over the stage's whole
// list, so each port holds all of it, in an order of its own, and G, which the stage lacks; two
// lists that a loop intersects share one more that no other list holds (the vapour inlet and outlet
// E, each feed and its flash F or I, the vapour outlet and its property sub-model K). A sub-model
// holds all of the stage's list and G too, the one it shares with its port, and one more; a flash
// that binds the stage's compositions over its own list holds fewer than the stage, so that its list
// within the stage's is its own.
#pragma once

#include <string>
#include <vector>

#include "support/component_lists.h"

namespace kt::stage_lists {

using Names = std::vector<std::string>;

inline const Names kStage = {"A", "B", "C", "D"};
inline const Names kLiquidOut = {"D", "B", "G", "A", "C"};
inline const Names kVapourOut = {"C", "E", "G", "B", "K", "D", "A"};
inline const Names kVapourIn = {"B", "D", "E", "G", "H", "C", "A"};
inline const Names kLiquidDraw = {"A", "G", "C", "B", "D"};
inline const Names kVapourDraw = {"D", "C", "G", "B", "A"};
inline const Names kWaterDraw = {"B", "A", "G", "D", "C"};
inline const Names kRelief = {"C", "A", "G", "D", "B"};
inline const Names kFeedAbove = {"B", "G", "C", "F", "A", "D"};
inline const Names kFeedOn = {"C", "B", "G", "A", "I", "D"};
inline const Names kFeedAboveFlash = {"C", "F", "B", "G", "H", "D", "A"};
inline const Names kFeedOnFlash = {"D", "I", "B", "H", "C", "G", "A"};
// The vapour outlet's property sub-model, sharing K with its port.
inline const Names kVapourOutModel = {"B", "K", "D", "G", "J", "A", "C"};
// Any other sub-model over the stage's list.
inline const Names kModel = {"B", "A", "J", "G", "D", "C"};
// A flash bound to the stage's compositions over its own list.
inline const Names kBoundFlash = {"D", "C", "A"};

// The loop that links a port's member over the port's list (within another list, where given).
inline SharedLoops Link(const std::string& port, const char* equation, const std::string& within = "", const char* member = "Z") {
    return {.lists = {port, within}, .equations = {{equation, port + "." + member}}};
}

}  // namespace kt::stage_lists
