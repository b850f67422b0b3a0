#pragma once
#include "../app/window_description.h"

namespace linear {
const forms::FormDescription& Form1Description();
}
