/*
 * Builds the side-adhesion table for one side of the improved ground and stores its sums in the
 * resultant record of every computed case. First come the clay layers lying above the top corner
 * of the improved soil on that side, each with its full thickness. Then each improved-soil block
 * whose side face starts at the top of a clay layer adds one contact. It adds two when the
 * short-wall bottom cuts that face, and the area is reduced by the long share where the
 * improvement shape calls for it. Each contact's force is the mean cohesion over its depth times
 * its area. On the active side a moment about the body width B is also taken. ContactTable keeps
 * the running sums and writes two form rows per contact.
 */
#include "engines/tombari/side_adhesion.h"

#include <cmath>
#include <cstdio>

#include "design_record/design_items.h"
#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/form_text.h"
#include "engines/common/generated_forms.h"
#include "engines/common/round_to_unit.h"
#include "engines/tombari/block_engine_data.h"
#include "engines/tombari/block_engine_errors.h"

namespace kova::engine {

namespace {

// Adhesion side 0 is the land side, which the earth-pressure input numbers 1.
int soil_side(int side) {
    return side == 0 ? kActiveSide : kPassiveSide;
}

// Whole hundredths, truncated toward zero; kept as a double so that no coordinate overflows an integer.
double hundredths(double v) {
    // For example, 1.2349 gives 123 and −0.019 gives −1.
    return std::trunc(v * 100.0);
}

bool is_improved_soil(int type) {
    return type == kBlockImprovedPolygon || type == kBlockImprovedRectangle;
}

// One contact after another, with the running sums and the rows of the form.
class ContactTable {
  public:
    ContactTable(TableForm& form, bool active) : form_(form), active_(active) {}

    void add(double zt, double zb, const SoilLayerProps& layer, double area, double share,
             bool share_variant) {
        // Cohesion rises linearly below coh_datum. Datum 0, gradient 2 and base 10 give 12 at −1
        // and 16 at −3, so the mean is 14; an area of 2 then gives a force of 28.
        auto cohesion = [&](double z) {
            return rnd((design.coh_datum - z) * layer.cohesion_grad + layer.cohesion);
        };
        const double ct = cohesion(zt), cb = cohesion(zb), cm = rnd((ct + cb) * 0.5);
        const double force = rnd(area * cm);
        // Every contact uses the same lever, the body width B.
        const double lever = design.body_dim[kBodyB];
        const double moment = rnd(force * lever);
        sum_force += force;
        sum_moment += moment;
        // The trailing commas fill the empty cells, so the first row matches six columns on the
        // active side and four on the passive side.
        const char* tail = active_ ? ",,," : ",";
        // The share variant shows the multiplication by the share in the area expression, and
        // absolute values print the depths as positive.
        std::string first = share_variant ? form_text("%7.3lf ,1/2×(%6.3lf+%6.3lf) , (%6.3lf-%6.3lf)×%5.3lf",
                                                      zt, ct, cb, std::fabs(zb), std::fabs(zt), share)
                                          : form_text("%7.3lf ,1/2×(%6.3lf+%6.3lf) , (%6.3lf-%6.3lf)", zt, ct,
                                                      cb, std::fabs(zb), std::fabs(zt));
        first += tail;
        // Each contact takes two rows: the top level with the cohesion and area expressions, then
        // the bottom level with the results.
        if (active_) {
            form_.add_row("1,1,2,1,1,1", first, "1011,1011,1011,1011,1011,1011");
            form_.add_row("1,1,1,1,1,1",
                          form_text("%7.3lf ,=%8.3lf ,=%8.3lf ,%8.3lf ,%8.3lf ,%10.3lf ", zb, cm, area, force,
                                    lever, moment),
                          "1110,1110,1110,1110,1110,1110");
        } else {
            form_.add_row("1,1,2,1", first, "1011,1011,1011,1011");
            form_.add_row("1,1,1,1", form_text("%7.3lf ,=%8.3lf ,=%8.3lf ,%8.3lf ", zb, cm, area, force),
                          "1110,1110,1110,1110");
        }
    }

    double sum_force = 0.0;
    double sum_moment = 0.0;

  private:
    TableForm& form_;
    bool active_;
};

// The long share of the improvement pattern; a pattern without length cannot share.
double long_share(const char* block_name) {
    const double ll = design.body_dim[kBodyLl], ls = design.body_dim[kBodyLs];
    if (ll + ls == 0.0) fail_uncomputable(block_name, "改良長さの割合（Ll + Ls が 0）");
    // A zero long length gives a share of 0 without dividing by it.
    if (ll == 0.0) return 0.0;
    // This is Ll over Ll + Ls, so Ll 3 and Ls 1 give 0.75.
    return rnd(1.0 / ((ll + ls) / ll));
}

}  // namespace

std::vector<std::int32_t> list_contact_layers(int side) {
    // The start values lie far outside the design coordinates, so the first vertex replaces them.
    // With no improved-soil block they stay, and the corner level stays at −9999.999.
    double rx = -9999.999, ry = -9999.999, lx = 9999.999, ly = -9999.999;
    auto candidate = [&](double x, double y) {
        // A vertex becomes the right corner when it is neither left of nor below the current one,
        // and the left corner when it is neither right of nor below it. Both are compared in
        // truncated hundredths.
        if (hundredths(x) >= hundredths(rx) && hundredths(y) >= hundredths(ry)) rx = x, ry = y;
        if (hundredths(x) <= hundredths(lx) && hundredths(y) >= hundredths(ly)) lx = x, ly = y;
    };
    for (const WallBlock& blk : block_slots(design)) {
        const WallBlockHead& h = blk.head();
        if (blk.type == kBlockImprovedPolygon) {
            for (int j = 0; j < blk.vtx.vertex_count && j < kVertexCapacity; ++j)
                candidate(rnd(h.origin_x + blk.vtx.x[j]), rnd(h.origin_y + blk.vtx.y[j]));
        } else if (blk.type == kBlockImprovedRectangle) {
            // For a rectangle, only its two top corners are candidates.
            candidate(rnd(h.origin_x + blk.vtx.x[0]), rnd(h.origin_y + blk.vtx.y[0]));
            candidate(rnd(h.origin_x), rnd(h.origin_y + blk.vtx.y[0]));
        }
    }
    // The land side takes the level of the right corner, and the other side the level of the left
    // corner.
    const double corner = side == 0 ? ry : ly;
    const int s = soil_side(side);
    std::vector<std::int32_t> indices;
    for (int i = 0; i < design.layer_cnt[s] && i < kSoilLayerCapacity; ++i) {
        const SoilLayerProps& layer = design.soil_layer[s][i];
        // Only clay layers whose top is above the corner by at least 0.001 are listed. A layer
        // starting at the corner level is left to the block loop, which matches layers by a face's
        // top level.
        if (layer.clay != 0 && std::fabs(layer.top - corner) >= 0.001 && layer.top >= corner)
            indices.push_back(i);
    }
    return indices;
}

std::int32_t find_layer_at_level(double level, int side) {
    const int s = soil_side(side);
    // A level matches within 0.001, and the first matching layer wins.
    for (int i = 0; i < design.layer_cnt[s] && i < kSoilLayerCapacity; ++i)
        if (std::fabs(design.soil_layer[s][i].top - level) < 0.001) return i;
    return -1;
}

void write_side_adhesion(TombariRun& run, int side) {
    const bool active = side == 0;
    const int s = soil_side(side);
    // 'A' + side names form A for the active side and B for the passive side.
    const std::string name = form_text("M_FTYA_%c.PFM", 'A' + side);
    TableForm form(nullptr, name.c_str(),
                   active ? std::vector<int>{9, 22, 24, 9, 9, 11} : std::vector<int>{9, 22, 24, 9});
    if (active) {
        form.add_row("2,@,@,@,@,@", "主働側側面付着力,@,@,@,@,@", "0100,@,@,@,@,@");
        form.add_row("3,3,3,3,3,3", "土層,平均粘着力,作用面積,付着力,作用長さ,ﾓｰﾒﾝﾄ",
                     "1011,1011,1011,1011,1011,1011");
        form.add_row("3,3,3,3,3,3", "(m),C$Su$Z,A(m$U2$Z/m),(kN/m),(m),(kN･m/m)",
                     "1110,1110,1110,1110,1110,1110");
    } else {
        form.add_row("2,@,@,@", "受働側側面付着力,@,@,@", "0100,@,@,@");
        form.add_row("3,3,3,3", "土層,平均粘着力,作用面積,付着力", "1011,1011,1011,1011");
        form.add_row("3,3,3,3", "(m),C$Su$Z,A(m$U2$Z/m),(kN/m)", "1110,1110,1110,1110");
    }

    ContactTable contacts(form, active);
    for (std::int32_t i : list_contact_layers(side)) {
        const SoilLayerProps& layer = design.soil_layer[s][i];
        // Layers above the improved ground act with their full thickness and a share of 1.
        contacts.add(layer.top, layer.bottom, layer, layer.top - layer.bottom, 1.0, false);
    }

    const double S = run.short_wall_bottom;
    const bool wall = design.improve_type == kWallForm;
    // The strip is the side strip on the side being computed, Bl2 for active and Bl1 for passive.
    // It counts only when wider than 0.0001.
    const bool strip = (active ? design.body_dim[kBodyBl2] : design.body_dim[kBodyBl1]) > 0.0001;
    for (const WallBlock& blk : block_slots(design)) {
        const int type = blk.type;
        if (!is_improved_soil(type)) continue;
        double zt, zb;
        if (type == kBlockImprovedPolygon) {
            const double oy = blk.head().origin_y;
            // A polygon's side face runs from vertex 1 to 2 on the active side and from 0 to 3 on
            // the passive side, offset by origin_y.
            zt = oy + (active ? blk.vtx.y[1] : blk.vtx.y[0]);
            zb = oy + (active ? blk.vtx.y[2] : blk.vtx.y[3]);
        } else {
            zt = blk.vtx.y[kRectangleCornerFirst + 1];
            zb = blk.vtx.y[kRectangleCornerFirst];
        }
        const std::int32_t li = find_layer_at_level(zt, side);
        // A face whose top does not start a clay layer adds no contact.
        if (li < 0 || design.soil_layer[s][li].clay == 0) continue;
        const SoilLayerProps& layer = design.soil_layer[s][li];

        const bool patterned = rectangle_built_of_walls(type, design.improve_type);
        // The face is cut at S only when S lies strictly between its bottom and top. Polygons
        // split under wall form, and rectangles split when built of walls.
        const bool split = (type == kBlockImprovedPolygon ? wall : patterned) && zb < S && S < zt;
        // The share of a part of a patterned body: the strip beside the side face decides.
        auto strip_rule = [&](double height, double& area, double& share) {
            // In wall form the whole face acts when there is no strip, and the long share applies
            // otherwise; other forms reverse this.
            const bool whole = wall ? !strip : strip;
            share = whole ? 1.0 : long_share(blk.head().name.c_str());
            area = whole ? height : share * height;
        };
        auto contact = [&](double top, double bottom, bool upper_part) {
            double area = top - bottom, share = 1.0;
            if (patterned) {
                // In wall form, a lower part whose top is at or below S always takes the long
                // share, whatever the strip.
                if (!upper_part && wall && (top < S || std::fabs(top - S) < 0.001)) {
                    share = long_share(blk.head().name.c_str());
                    area = share * (top - bottom);
                } else {
                    strip_rule(top - bottom, area, share);
                }
            }
            // Only the face of a rectangle below the short-wall bottom, or its whole face, has its area
            // rounded; the part above the short-wall bottom keeps the full product.
            if (type == kBlockImprovedRectangle && !upper_part) area = rnd(area);
            contacts.add(top, bottom, layer, area, share, patterned);
        };
        if (split) {
            // Both parts use the layer found at the face top. For example, zt −1, S −3 and zb −5
            // give contacts from −1 to −3 and from −3 to −5.
            contact(zt, S, true);
            contact(S, zb, false);
        } else {
            contact(zt, zb, false);
        }
    }

    if (active)
        form.add_row("3,1,1,1,1,1",
                     form_text("計,,,%10.3lf ,,%10.3lf ", contacts.sum_force, contacts.sum_moment),
                     "1111,1101,0101,0111,1110,1110");
    else
        form.add_row("3,1,1,1", form_text("計,,,%10.3lf ", contacts.sum_force), "1111,1101,0101,0111");
    form.close();

    const int cases = computed_cases();
    // Every computed case gets the same sums. The passive force is stored with its sign reversed,
    // and no passive moment is stored.
    for (int k = 0; k < cases; ++k) {
        ResultantRecord& rec = run.cal_ans.record[k];
        if (active) {
            rec.adhesion_active = contacts.sum_force;
            rec.adhesion_active_moment = contacts.sum_moment;
        } else {
            rec.adhesion_passive = -contacts.sum_force;
        }
    }
}

}  // namespace kova::engine
