#pragma once
// The lines 1 to 13 of the custom data "DUZ_DAT.CST", described once for the windowed program's writer
// and reader and for the engines' reader, with the calls of conditions_layout.h. Line 14
// (PassiveVerticalOption), which an older file lacks, is each side's own.

#include "design_record/design_record.h"

namespace kova {

template <class IO>
void custom_data_lines_1_to_13(IO& io, CustomData& c) {
    io.d(c.WallFrictionAngle);
    io.dd(c.ClayCollapseAngle[kNormalCase], c.ClayCollapseAngle[kSeismicCase]);
    io.d(c.ConsolidationCoefficient);
    io.d(c.RestPressureCoefficient);
    io.d(c.GroundDummyLength);
    io.option(c.ClayNegativeRootOption, 0, 3);
    io.option(c.ToeRestraintOption, 0, 2);
    io.option(c.SurchargeLoadMethod, 0, 2);
    io.option(c.SeismicRoundingMethod, 0, 1);
    io.option(c.NikenResidualWaterOption, 0, 1);
    io.option(c.NikenFrontWaterOption, 0, 1);
    io.d(c.PullOutPitch);
    io.option(c.BackfillVerticalOption, 0, 1);
}

}  // namespace kova
