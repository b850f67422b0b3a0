#pragma once
#include "../app/window_description.h"

namespace quadratic {
const forms::FormDescription& Form2Description();
}
