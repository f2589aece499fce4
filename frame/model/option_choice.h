// Reading a string option once into an enumeration.
//
// A model that branches on an option's text reads it with Choose into its own enumeration and
// switches on that with every enumerator named, so that the compiler checks that no value is
// forgotten. A value that none of the texts names becomes the enumeration's `other` enumerator: the
// switch gives it a deliberate branch of its own (usually one that adds nothing).
//
//   enum class Reactor { CSTR, Instantaneous, PFR, Other };
//   constexpr kestrel::OptionText<Reactor> kReactors[] = {
//       {"CSTR", Reactor::CSTR}, {"Instantaneous", Reactor::Instantaneous}, {"PFR", Reactor::PFR}};
//   switch (kestrel::Choose(RTYPE, kReactors, Reactor::Other)) { ... }
#pragma once

#include <cstddef>

#include "frame/frame.h"

namespace kestrel {

// One text of an option and the enumerator it stands for.
template <class E>
struct OptionText {
    const char* text;
    E value;
};

// The enumerator whose text is `value`, compared without regard to case; `other` when none is.
template <class E, std::size_t N>
E Choose(const char* value, const OptionText<E> (&texts)[N], E other) {
    if (value == nullptr) return other;
    for (const auto& t : texts)
        if (ZQValue::CompareCI(t.text, value) == 0) return t.value;
    return other;
}

// The same for the current value of a string option.
template <class E, std::size_t N>
E Choose(const EQL_VarParamProp& option, const OptionText<E> (&texts)[N], E other) {
    return Choose(option.String(), texts, other);
}

}  // namespace kestrel
