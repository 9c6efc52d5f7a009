#include "kova_win/view/dim_point_editor.h"

#include <algorithm>

#include "kova_win/view/block_hit_tests.h"
#include "kova_win/view/nearest_hit.h"
#include "kova_win/view/section_transform.h"

namespace kova {

namespace {

constexpr double kReach = 1;          // a click reaches vertices and points within 1 m
constexpr double kSamePoint = 0.001;  // a vertex this close to a point of the list is that point

int point_count(const DesignData& d, int l) {
    return std::clamp(d.dim_cnt[l], 0, kMaxDimPoints);
}

void add_point(SectionEditorHost& host, int l, double X, double Y) {
    DesignData& d = host.design();
    double vx, vy;
    if (FindNearestVertex(d, X, Y, kReach, -1, vx, vy) < 0) return;
    if (FindNearestDimPoint(d, vx, vy, kSamePoint, l) >= 0) return;
    // Tested after the duplicate, so a duplicate click on a full list is ignored silently.
    const int n = point_count(d, l);
    if (n >= kMaxDimPoints) {
        host.prompt().show(DimPointLimitMessage(), kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    d.dim_x[l][n] = vx;
    d.dim_y[l][n] = vy;
    d.dim_cnt[l] = n + 1;
    host.RepaintSection();
}

void remove_point(SectionEditorHost& host, int l, double X, double Y) {
    DesignData& d = host.design();
    const int k = FindNearestDimPoint(d, X, Y, kReach, l);
    if (k < 0) return;
    const int count = point_count(d, l);
    for (int i = k + 1; i < count; ++i) {
        d.dim_x[l][i - 1] = d.dim_x[l][i];
        d.dim_y[l][i - 1] = d.dim_y[l][i];
    }
    d.dim_x[l][count - 1] = 0;
    d.dim_y[l][count - 1] = 0;
    d.dim_cnt[l] = count - 1;
    host.RepaintSection();
}

}  // namespace

std::string DimPointLimitMessage() {
    return "寸法線用変化点数が最大値(50)に達しています。これ以上の登録はできません。";
}

int FindNearestDimPoint(const DesignData& d, double X, double Y, double radius, int l) {
    if (l != 0 && l != 1) return -1;
    NearestHit hit(X, Y, radius);
    for (int i = 0; i < point_count(d, l); ++i) hit.offer(i, d.dim_x[l][i], d.dim_y[l][i]);
    return hit.index();
}

void EditDimPointByMouse(SectionEditorHost& host, int button, float x, float y) {
    // sn_mode, the action of this click: 1 add upper, 2 remove upper, 3 add lower, 4 remove lower.
    int sn_mode = 0;
    const int mode = host.ChosenMode(kDimensionLinePage);
    if (button == 1 && mode >= kAddUpper && mode <= kRemoveLower) sn_mode = mode + 1;
    if (sn_mode == 0) return;
    const SectionViewState& v = host.view();
    const double X = SectionX(v, x), Y = SectionY(v, y);
    const int l = sn_mode <= 2 ? 0 : 1;
    if (sn_mode == 1 || sn_mode == 3) {
        add_point(host, l, X, Y);
    } else {
        remove_point(host, l, X, Y);
    }
}

}  // namespace kova
