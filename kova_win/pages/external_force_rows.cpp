#include "kova_win/pages/external_force_rows.h"

namespace kova {

bool CarriesForce(const ExternalForceRow& row) {
    return row.v != 0 || row.h != 0;
}

int PackExternalForceRows(std::array<ExternalForceRow, kForceRowCapacity>& rows) {
    int used = 0;
    for (int r = 0; r < kExternalForceRows; ++r) {
        if (!CarriesForce(rows[r])) continue;
        if (r != used) rows[used] = rows[r];
        ++used;
    }
    for (int r = used; r < kExternalForceRows; ++r) rows[r] = ExternalForceRow{};
    return used;
}

}  // namespace kova
