#pragma once
// The mouse editor of the change points of the dimension lines on page 5 (寸法線): a click adds the
// block vertex within 1 m of it to the upper or the lower list, or removes the nearest point of a
// list, steered by the mode buttons opt_gm12.

#include <string>

#include "design_record/design_record.h"
#include "kova_win/view/section_editor_host.h"

namespace kova {

// The mode buttons opt_gm12 of page 5.
enum DimPointMode : int {
    kAddUpper = 0,     // 上部登録
    kRemoveUpper = 1,  // 上部解除
    kAddLower = 2,     // 下部登録
    kRemoveLower = 3,  // 下部解除
};

inline constexpr int kMaxDimPoints = kDimPointCapacity;

// The point of list l (0 upper, 1 lower) nearest to (X, Y) within the radius, -1 none.
int FindNearestDimPoint(const DesignData& d, double X, double Y, double radius, int l);

// A click on the picture. button: 1 left (right and other buttons do nothing); x, y in picture twips.
void EditDimPointByMouse(SectionEditorHost& host, int button, float x, float y);

// The text of the box that refuses a 51st point of a list.
std::string DimPointLimitMessage();

}  // namespace kova
