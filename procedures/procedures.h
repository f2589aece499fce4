// Every procedure binding of the library.
#pragma once

#include "procedures/arithmetic.h"
#include "procedures/distillation.h"
#include "procedures/holdup.h"
#include "procedures/hydraulics.h"
#include "procedures/properties.h"
#include "procedures/specification.h"
#include "procedures/vessel.h"
