#pragma once

#include "platform/engine/Button.h"

/// Like HANDLER, for a member function of another object, which must outlive the button's last press.
#define HANDLER_OF(object, function) (::solvary::Handler{#function, [&object] { object.function(); }})
