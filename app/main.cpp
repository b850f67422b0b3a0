// Program entry: hands the project header to the start routine and nothing else.
#include <windows.h>

#include "linear/form1.h"
#include "app/forms/default_instance.h"
#include "app/start.h"

namespace {

constexpr forms::ProjectHeader kProject{
    .showStartupWindow = [] { forms::DefaultInstance<Form1>::Get().Show(); },
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { forms::Start(kProject); }
