#pragma once
// Page 3 of the main window, "地表面": the backfill ground surface, either straight (two inclination
// angles) or arbitrary (point by point, with embankment layers), the collapse angle inside the
// embankment, and the surcharges on the ground and on the seabed.
//
// The ground points, embankment layers and surcharge strips are edited in three grids; between show
// and store they live in the page's working rows, which the section view draws as the ground line.

#include <array>

#include "kova_win/pages/ground_surface_rows.h"
#include "kova_win/pages/input_page.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kova {

class GridControl;

class GroundSurfacePage : public InputPage {
    Q_OBJECT
  public:
    GroundSurfacePage(PageHost& host, QWidget* parent);

    void ShowGroundSurfacePage();
    void StoreGroundSurfacePage();
    void ShowPage() override { ShowGroundSurfacePage(); }
    void StorePage() override { StoreGroundSurfacePage(); }

    // The working rows kj_row / kj_cnt, tj_row / tj_cnt, jk_row / jk_cnt.
    const GroundSurfaceRows& rows() const { return rows_; }

    // Sub-tab 地表面: (0) 背面土の地表面形状, (1) 盛土形状内の崩壊角
    std::array<QGroupBox*, 2> fra_gm8{};
    // (0) 直線形状, (1) 任意形状; (2) the collapse angle of the first layer, (3) 90 degrees
    std::array<QRadioButton*, 4> opt_gm8{};
    // Sub-tab 形状: (0) the angles of the straight surface, (1) the ground points, (2) the layers
    std::array<QGroupBox*, 3> fra_gm9{};
    // (5) seabed angle of the arbitrary surface, (6) ground-surface angle, (7) seabed angle
    std::array<QLineEdit*, 8> txt_gm9{};
    std::array<QLabel*, 10> lbl_gm9{};  // (9) the caption of txt_gm9(5)
    // Sub-tab 上載荷重: (0) on the straight surface, (1) the strips of the arbitrary surface (no
    // border), (2) on the seabed
    std::array<QWidget*, 3> fra_gm10{};
    // (2), (3) seabed normal and seismic of the arbitrary surface; (4), (5) ground surface; (6), (7)
    // seabed of the straight surface
    std::array<QLineEdit*, 8> txt_gm10{};
    GridControl* Aflg_KJ = nullptr;  // ground points
    GridControl* Aflg_TJ = nullptr;  // embankment layers
    GridControl* Aflg_JK = nullptr;  // surcharge strips
    QWidget* Image1 = nullptr;
    QWidget* Image2 = nullptr;
    QWidget* Image4 = nullptr;

    void opt_gm8_Click(int index);
    void Aflg_KJ_Edited();
    void Aflg_TJ_Edited();
    void Aflg_JK_Edited();
    void txt_gm9_LostFocus(int index);
    void txt_gm10_LostFocus(int index);

  private:
    void BuildSurfaceTab();
    void BuildShapeTab();
    void BuildLoadTab();
    void FillPointGrid();
    void FillLayerGrid();
    void FillStripGrid();

    GroundSurfaceRows rows_;
};

}  // namespace kova
