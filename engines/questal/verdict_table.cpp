/*
 * The check summaries of the two load cases, indexed by case.
 */
#include "engines/questal/internal_checks.h"

namespace kova::engine {

CheckSummary check_summary[2];

}  // namespace kova::engine
