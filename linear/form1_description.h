/*
 * Hands out the linear-system window's layout, held as one constant description.
 */
#pragma once
#include "app/forms/window_description.h"

namespace linear {
const forms::FormDescription& Form1Description();
}
