#pragma once

// A control's help context number is the dynamic property of this name; F1 opens the topic
// of the nearest control that has one.
namespace ZpHelpContext {
constexpr const char* kProperty = "helpContext";
}
