#include "kova_win/design/custom_data_file.h"

#include <string>
#include <vector>

#include "kova_win/design/design_numbers.h"
#include "kova_win/design/design_text_io.h"

namespace kova {

bool ReadCustomDataFile(const std::filesystem::path& file, CustomData& values) {
    std::vector<std::string> lines;
    if (!read_file_lines(file, lines)) return false;
    FieldReader in(std::move(lines));
    auto d = [&](double& v) {
        double t = 0;
        if (in.number(t)) v = t;
    };
    auto i = [&](int& v) {
        int t = 0;
        if (in.integer(t)) v = t;
    };
    CustomData& c = values;
    d(c.WallFrictionAngle);
    d(c.ClayCollapseAngle[0]);
    d(c.ClayCollapseAngle[1]);
    d(c.ConsolidationCoefficient);
    d(c.RestPressureCoefficient);
    d(c.GroundDummyLength);
    i(c.ClayNegativeRootOption);
    i(c.ToeRestraintOption);
    i(c.SurchargeLoadMethod);
    i(c.SeismicRoundingMethod);
    i(c.NikenResidualWaterOption);
    i(c.NikenFrontWaterOption);
    d(c.PullOutPitch);
    i(c.BackfillVerticalOption);
    if (in.failed()) return false;
    if (in.at_end())
        c.PassiveVerticalOption = 1;
    else
        i(c.PassiveVerticalOption);
    return !in.failed();
}

bool WriteCustomDataFile(const std::filesystem::path& file, const CustomData& c) {
    auto d = format_plain_double;
    auto i = [](int v) { return std::to_string(v); };
    std::vector<std::string> lines = {
        d(c.WallFrictionAngle),        d(c.ClayCollapseAngle[0]) + "," + d(c.ClayCollapseAngle[1]),
        d(c.ConsolidationCoefficient), d(c.RestPressureCoefficient),
        d(c.GroundDummyLength),        i(c.ClayNegativeRootOption),
        i(c.ToeRestraintOption),       i(c.SurchargeLoadMethod),
        i(c.SeismicRoundingMethod),    i(c.NikenResidualWaterOption),
        i(c.NikenFrontWaterOption),    d(c.PullOutPitch),
        i(c.BackfillVerticalOption),   i(c.PassiveVerticalOption),
    };
    return write_lines_atomically(file, lines);
}

}  // namespace kova
