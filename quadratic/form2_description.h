/*
 * Declares the accessor for the quadratic window's constant form description.
 */
#pragma once
#include "app/forms/window_description.h"

namespace quadratic {
const forms::FormDescription& Form2Description();
}
