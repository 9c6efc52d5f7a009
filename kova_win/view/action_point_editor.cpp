#include "kova_win/view/action_point_editor.h"

#include <algorithm>

#include "kova_win/view/block_hit_tests.h"
#include "kova_win/view/nearest_hit.h"
#include "kova_win/view/section_transform.h"

namespace kova {

namespace {

constexpr double kAnywhere = 9999.9;
constexpr double kSamePoint = 0.001;  // a vertex this close to a point of the side is that point
constexpr double kDeleteReach = 1;    // a delete click reaches points within 1 m

int point_count(const ActionPointList& list) {
    return std::clamp(list.count, 0, kMaxActionPoints);
}

void add_point(SectionEditorHost& host, int side, double X, double Y) {
    SectionEditState& s = host.edit_state();
    DesignData& d = host.design();
    s.cur_side = side;
    ActionPointList& list = d.action_pt[side];
    if (point_count(list) >= kMaxActionPoints) {
        host.prompt().show(ActionPointLimitMessage(), kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    double vx, vy;
    if (FindNearestVertex(d, X, Y, kAnywhere, -1, vx, vy) < 0) return;
    if (FindNearestActionPoint(d, vx, vy, kSamePoint, side) >= 0) return;
    const int n = point_count(list);
    list.x[n] = vx;
    list.y[n] = vy;
    list.count = n + 1;
    host.ShowActionPointNumber(list.count);
    host.RepaintSection();
}

// Removes the point of `side` nearest to the click within 1 m; false when there is none.
bool delete_point(SectionEditorHost& host, int side, double X, double Y) {
    SectionEditState& s = host.edit_state();
    DesignData& d = host.design();
    const int k = FindNearestActionPoint(d, X, Y, kDeleteReach, side);
    if (k < 0) return false;
    s.cur_side = side;
    ActionPointList& list = d.action_pt[side];
    const int count = point_count(list);
    for (int i = k + 1; i < count; ++i) {
        list.x[i - 1] = list.x[i];
        list.y[i - 1] = list.y[i];
    }
    list.x[count - 1] = 0;
    list.y[count - 1] = 0;
    list.count = count - 1;
    // The current point stays one the side has (the one before when the last was current).
    if (s.cur_pt >= list.count) s.cur_pt = list.count - 1;
    host.ShowActionPointNumber(s.cur_pt + 1);
    host.RepaintSection();
    return true;
}

}  // namespace

std::string ActionPointLimitMessage() {
    return "土圧作用点数が最大値(15)に達しています。これ以上の登録はできません。";
}

int FindNearestActionPoint(const DesignData& d, double X, double Y, double radius, int side) {
    if (side != kPassiveSide && side != kActiveSide) return -1;
    const ActionPointList& list = d.action_pt[side];
    NearestHit hit(X, Y, radius);
    for (int i = 0; i < point_count(list); ++i) hit.offer(i, list.x[i], list.y[i]);
    return hit.index();
}

void EditActionPointByMouse(SectionEditorHost& host, int button, float x, float y) {
    if (button != 1) return;
    const SectionViewState& v = host.view();
    const double X = SectionX(v, x), Y = SectionY(v, y);
    switch (host.ChosenMode(kEarthPressurePage)) {
        case kAddActive:
            add_point(host, kActiveSide, X, Y);
            break;
        case kDeletePoints:
            // One click takes the nearest point of each side.
            delete_point(host, kPassiveSide, X, Y);
            delete_point(host, kActiveSide, X, Y);
            break;
        default:
            add_point(host, kPassiveSide, X, Y);
            break;
    }
}

}  // namespace kova
