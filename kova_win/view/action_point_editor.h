#pragma once
// The mouse editor of the earth-pressure action points on page 6 (土圧作用, first sub-tab): a click
// adds the block vertex nearest to it as a point of the passive or the active side, or deletes the
// nearest point of each side, steered by the mode buttons opt_gm4.

#include <string>

#include "design_record/design_record.h"
#include "kova_win/view/section_editor_host.h"

namespace kova {

// The mode buttons opt_gm4 of page 6.
enum ActionPointMode : int {
    kAddPassive = 0,    // 受働
    kAddActive = 1,     // 主働
    kDeletePoints = 2,  // 削除
};

inline constexpr int kMaxActionPoints = kActionPointCapacity;

// The point of `side` nearest to (X, Y) within the radius, -1 none.
int FindNearestActionPoint(const DesignData& d, double X, double Y, double radius, int side);

// A click on the picture. button: 1 left (right and other buttons do nothing); x, y in picture twips.
void EditActionPointByMouse(SectionEditorHost& host, int button, float x, float y);

// The text of the box that refuses a 16th point of a side.
std::string ActionPointLimitMessage();

}  // namespace kova
