/*
 * Converts an earth-pressure state to and from its 32,684-byte file image, and writes or reads
 * that image as the file of a load case. Encoding copies the seven head integers at 4-byte steps,
 * then the tables as one block. Decoding checks the head counts and indices and that every table
 * double is finite, working only on temporaries, and overwrites the caller's state only when both
 * checks pass. write_dat_prn applies the same finiteness check before it creates the file.
 */
#include "engines/common/earth_pressure_state.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "engines/common/finite_format.h"
#include "engines/common/force_table_file.h"
#include "engines/common/input_file.h"
#include "engines/common/output_file.h"

namespace kova::engine {

namespace {

// The seven integers in file order.
template <class State>
auto head_fields(State& s) {
    // The order is the file's: element i is the 4-byte integer at file offset 4 * i.
    return std::array{&s.surcharge_ref_row, &s.land_start,  &s.rwl_row,      &s.sea_start,
                      &s.land_row_cnt,      &s.sea_row_cnt, &s.ground_pt_cnt};
}

bool index_fits(std::int32_t row) {
    // Accepts -1 as well as every row index 0 .. 24 of the tables.
    return row >= -1 && row < kLayerRows;
}

// Whether every double of a record is finite; the record is read as 8-byte slots, of which those that
// hold two 32-bit integers are passed over.
template <class Record>
bool doubles_finite(const Record& record, std::initializer_list<std::size_t> integer_offsets) {
    static_assert(sizeof(Record) % 8 == 0);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&record);
    for (std::size_t at = 0; at < sizeof(Record); at += 8) {
        bool integers = false;
        // An offset names an integer field; offset - offset % 8 is the 8-byte slot that holds it,
        // e.g. fail_kind at 288 shares slot 288 with reserved_292, so that slot is not read as a
        // double.
        for (std::size_t offset : integer_offsets) integers = integers || (at == offset - offset % 8);
        if (integers) continue;
        double v;
        std::memcpy(&v, bytes + at, 8);
        if (!std::isfinite(v)) return false;
    }
    return true;
}

bool tables_finite(const EarthPressureState& s) {
    for (int i = 0; i < kLayerRows; ++i) {
        if (!doubles_finite(s.land_rows[i], {offsetof(LandWorkRow, fail_kind), offsetof(LandWorkRow, k_kind),
                                             offsetof(LandWorkRow, zone_interp)}))
            return false;
        // always_one sits at 184; the five slots 184 .. 216 hold the reserved integers and
        // liquefied with reserved_220, and none of them is a double.
        constexpr std::size_t kSeaInts = offsetof(SeaWorkRow, always_one);  // to mud_gamma, integers only
        if (!doubles_finite(s.sea_rows[i],
                            {kSeaInts, kSeaInts + 8, kSeaInts + 16, kSeaInts + 24, kSeaInts + 32}))
            return false;
        if (!doubles_finite(s.active_results[i], {}) || !doubles_finite(s.passive_results[i], {}))
            return false;
    }
    if (!doubles_finite(s.pressure_common, {})) return false;
    for (const OtherForceRow& r : s.other_forces) {
        if (!doubles_finite(r, {})) return false;
    }
    for (const GroundProfilePoint& p : s.ground_profile) {
        if (!doubles_finite(p, {})) return false;
    }
    return true;
}

}  // namespace

void encode_earth_pressure_state(const EarthPressureState& state,
                                 unsigned char (&bytes)[kEarthPressureStateSize]) {
    auto fields = head_fields(state);
    for (std::size_t i = 0; i < fields.size(); ++i) std::memcpy(bytes + 4 * i, fields[i], 4);
    // The tables start on a double in memory but at offset 28 in the file, so the padding after
    // ground_pt_cnt is not written and the tables are copied as one block to
    // kEarthPressureHeadSize.
    std::memcpy(bytes + kEarthPressureHeadSize,
                reinterpret_cast<const unsigned char*>(&state) + kEarthPressureTablesOffset,
                kEarthPressureStateSize - kEarthPressureHeadSize);
}

bool decode_earth_pressure_state(const unsigned char (&bytes)[kEarthPressureStateSize],
                                 EarthPressureState& state) {
    // The head is read into a temporary so that a failed check leaves state unchanged.
    EarthPressureState head{};
    auto read = head_fields(head);
    for (std::size_t i = 0; i < read.size(); ++i) std::memcpy(read[i], bytes + 4 * i, 4);
    bool fits = head.land_row_cnt >= 0 && head.land_row_cnt <= kLayerRows && head.sea_row_cnt >= 0 &&
                head.sea_row_cnt <= kLayerRows && head.ground_pt_cnt >= 0 &&
                head.ground_pt_cnt <= kGroundProfilePoints && index_fits(head.surcharge_ref_row) &&
                index_fits(head.land_start) && index_fits(head.rwl_row) && index_fits(head.sea_start);
    // Counts beyond 25 rows or 80 points, or an index outside -1 .. 24, would make later code
    // index past the tables.
    if (!fits) return false;
    // Only the tables of this temporary are filled; tables_finite reads nothing else, so its head
    // is never used.
    EarthPressureState tables;
    std::memcpy(reinterpret_cast<unsigned char*>(&tables) + kEarthPressureTablesOffset,
                bytes + kEarthPressureHeadSize, kEarthPressureStateSize - kEarthPressureHeadSize);
    if (!tables_finite(tables)) return false;
    auto kept = head_fields(state);
    // Both checks have passed: the head and then the tables are copied into the caller's state.
    for (std::size_t i = 0; i < kept.size(); ++i) *kept[i] = *read[i];
    std::memcpy(reinterpret_cast<unsigned char*>(&state) + kEarthPressureTablesOffset,
                bytes + kEarthPressureHeadSize, kEarthPressureStateSize - kEarthPressureHeadSize);
    return true;
}

const char* earth_pressure_state_file_name(std::int32_t load_case) {
    // Any case other than 0 takes the seismic file.
    return load_case == 0 ? "DAT_PRN1.DAT" : "DAT_PRN2.DAT";
}

void write_dat_prn(std::int32_t load_case, const EarthPressureState& state) {
    const char* name = earth_pressure_state_file_name(load_case);
    // Its reader refuses a value never computed: the file is not written with one.
    if (!tables_finite(state)) refuse_non_finite_output(name);
    std::FILE* f = create_binary_file(name, kEarthPressureFileKind);
    unsigned char bytes[kEarthPressureStateSize];
    encode_earth_pressure_state(state, bytes);
    write_output_bytes(f, name, bytes, sizeof bytes);
    close_output_file(f, name);
}

void read_dat_prn(std::int32_t load_case, EarthPressureState& state) {
    unsigned char bytes[kEarthPressureStateSize];
    // A file of another length, one whose counts do not fit the tables (reading on would index past the
    // rows) or that holds a value never computed is damaged.
    read_binary_file(earth_pressure_state_file_name(load_case), kEarthPressureFileKind, bytes, sizeof bytes,
                     [&] { return decode_earth_pressure_state(bytes, state); });
}

}  // namespace kova::engine
