// Every procedure binding of the library.
#pragma once

#include "procedures/arithmetic.h"
#include "procedures/curves.h"
#include "procedures/distillation.h"
#include "procedures/holdup.h"
#include "procedures/hydraulics.h"
#include "procedures/kinetics.h"
#include "procedures/pipes.h"
#include "procedures/plugflow.h"
#include "procedures/properties.h"
#include "procedures/specification.h"
#include "procedures/valves.h"
#include "procedures/vessel.h"
