#pragma once
// Each window class has exactly one instance in a run, reached through its
// class: created the first time a handler refers to it, never emptied, and
// living until the process ends. Creating it does not load its window; Show does.
#include <memory>

namespace forms {

template <class FormClass>
class DefaultInstance {
public:
    static FormClass& Get() {
        if (!instance_) instance_ = std::make_unique<FormClass>();
        return *instance_;
    }
    static bool Exists() { return instance_ != nullptr; }

private:
    static inline std::unique_ptr<FormClass> instance_;
};

}  // namespace forms
