#pragma once
// The one way tests describe a design (kova::DesignData, texts in UTF-8): start from a blank design, the
// windowed program's new design, the quay the chain tests share or a design with every item filled, then
// change what the test is about. Writing the design into calculation files and running the engines on
// them is tests/engine_kit/calc_files_kit. The builders that take a DesignRecord serve the engines' own
// record as well, for tests that call an engine's steps in process (names in ASCII read the same in
// both).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "design_record/design_items.h"
#include "kova_win/design/design_data.h"

namespace kova::test {

// The four improvement forms, in the order of their codes, for tests that go over every one.
inline constexpr ImprovementShape kEveryImprovementShape[] = {kBlockForm, kWallForm, kTangentCircles,
                                                              kGridForm};
// The form's name in a test's name: "BlockForm", "WallForm", "TangentCircles", "GridForm".
inline const char* improvement_shape_name(int shape) {
    switch (shape) {
        case kBlockForm:
            return "BlockForm";
        case kWallForm:
            return "WallForm";
        case kTangentCircles:
            return "TangentCircles";
        case kGridForm:
            return "GridForm";
        default:
            return "NoForm";
    }
}

// A record of zeros: every number 0 but the required safety factors (the new design's: 0 is refused),
// every text empty, every block slot empty (label 0); for tests that state every value they rely on, the
// engines' own record included.
void blank_record(DesignRecord& d);
// A design of zeros: a blank record with the title "untitled".
std::unique_ptr<DesignData> blank_design();
// A design with the windowed program's defaults of a new design, in the program folder app_path.
std::unique_ptr<DesignData> new_design(const std::filesystem::path& app_path = {});

// What the quays of the chain tests share: an improved body 12 m wide from -20 to -8 (the seabed), the
// tide levels 2.0, 0.0 and 1.0, the cohesion datum -12, an 80 % improvement, a design seismic coefficient
// of 0.15, a sand bearing layer and custom data every engine accepts. Blocks, ground, cases and checks
// are the test's own.
void quay_basics(DesignRecord& d);
// The quay's two blocks: the improved rectangle 12 m wide from -20 to -8 (18 and 8 kN/m3) in slot 0,
// labelled 2, and the wall block 8 m wide and 10 m high (22 and 12 kN/m3) on it in slot 1, labelled 1.
void quay_blocks(DesignRecord& d);
// quay_basics and quay_blocks on a new design.
std::unique_ptr<DesignData> quay_design();
// quay_design with the improvement shape and the cases given, design strengths 2000 and 3000, apparent
// and inertia seismic coefficients 0.2 and 0.15, two passive and four active action points, sand -8 on the
// sea side, sand +3 and -5 and clay -18 (both sides change layer at -18, so that the pull-out check lines
// them up) on the land side, and the check points of both cases.
std::unique_ptr<DesignData> layered_quay(const char* title, int improve_type, int seismic_sw);
// Layered quays (both cases) that fail for a reason their comparisons do not show, or whose checks are
// not all made: the seismic case pushed over, its resultant behind the toe (x <= 0); an upward external
// force in both cases larger than the weight, the base lifted (V <= 0); the superstructure's check point
// off the improved body, no shear plane in it; and, in the wall form, sea-side layers that do not line
// up with the land-side ones below the short wall, the pull-out check given up.
std::unique_ptr<DesignData> quay_pushed_over(const char* title, int improve_type);
std::unique_ptr<DesignData> quay_lifted(const char* title, int improve_type);
std::unique_ptr<DesignData> quay_without_shear_plane(const char* title, int improve_type);
std::unique_ptr<DesignData> quay_with_mismatched_layers(const char* title);
// A wall-form layered quay whose normal case has nothing that pushes the soil between the walls out: no
// residual water (R.W.L. at the L.W.L.) and stiff clay of c 400 without gradient from -5 down, whose
// active pressure does not come above 0 (consolidation coefficient 0); the seismic case's inertia still
// pushes.
std::unique_ptr<DesignData> quay_without_pull_out_force(const char* title);
// A layered quay on cohesive bearing ground whose cohesion at the base (the datum there) is co, with a
// gradient of 2 kN/m3: with co 1, k·B'/c lies beyond the practical formula in both cases; with co 0
// there is no cohesion to judge the range by.
std::unique_ptr<DesignData> quay_beyond_bearing_formula(const char* title, int improve_type, double co);
// A ground given point by point behind the wall (+2 rising to +4), two embankment layers on it and two
// surcharge strips; the top land layer starts at +2.
void ground_by_points(DesignRecord& d);

// A new design in which every item that a file holds takes a value of its own, none of them a default;
// the texts hold double-byte, half-width and comma characters, and the design reads back equal through
// the windowed program's files. Doubles have few digits so that they survive the 15-digit file form;
// catalogue values have three decimals. Slots 0 to 8 hold one block of each type, slot 9 is empty but
// carries its vertex part. Tests that need more (texts past the engines' rooms, values only the engines
// refuse) change it themselves.
std::unique_ptr<DesignData> full_design(const std::filesystem::path& app_path = {});

// The full design with each seismic option and catalogue count within what the engines accept, texts
// past their rooms in the engines' files, and a block in slot 10 after the empty slot 9.
std::unique_ptr<DesignData> design_past_the_rooms();
// A version-13 project's files (code-page-932 bytes, CR LF) made version 0: the conditions file without
// the lines version 0 lacks; the block file with caisson outlines of 74 values and no labels or catalogue.
std::string conditions_as_version_0(const std::string& v13);
std::string blocks_as_version_0(const std::string& v13);

// A rectangular block of type 1 or 7: width and height in x[0], y[0], the absolute corners from the
// lower left clockwise in 10 to 13.
void rectangle(DesignRecord& d, int slot, int type, const char* name, double x, double y, double width,
               double height, double wet = 18, double submerged = 10, double saturated = 20);
// A rectangle as above with no name and the default unit weights, its label point (where the figures write
// its name) in the middle; its label is left alone.
void rectangle_labelled_in_middle(DesignRecord& d, int slot, int type, double x, double y, double width,
                                  double height);
// A polygon block of type 0 or 6, its vertices relative to (ox, oy).
void polygon(DesignRecord& d, int slot, int type, const char* name, double ox, double oy,
             const std::vector<double>& x, const std::vector<double>& y, double wet = 18,
             double submerged = 10, double saturated = 20);
// The block of a rectangle or polygon slot labelled with the slot's number, its label point (where the
// figures write its name) in the middle of the rectangle or at the mean of the polygon's vertices.
void label_in_middle(DesignRecord& d, int slot);

// A layer with every property but liquefaction given, its bottom and its kind (1 cohesive) included.
SoilLayerProps layer(double top, double bottom, double gamma, double gamma_sub, int clay, double phi,
                     double cohesion, double cohesion_grad);
SoilLayerProps sand(double top, double gamma, double gamma_sub, double phi);
SoilLayerProps clay(double top, double gamma, double gamma_sub, double cohesion, double cohesion_grad);

// The soil layers of one side (kPassiveSide, kActiveSide) from the top down, with the count of action
// points (one more than the layers) from which the files derive the side's layer count.
void soil_layers(DesignData& d, int side, const std::vector<SoilLayerProps>& layers);

}  // namespace kova::test
