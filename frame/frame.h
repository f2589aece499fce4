// The library frame as a whole: heap, holders, arrays, helpers of generated code, the flowsheet
// globals and the catalogue of instances.
#pragma once

#include "frame/arrays/arrays.h"
#include "frame/heap/heap.h"
#include "frame/helpers/helpers.h"
#include "frame/holders/external.h"
#include "frame/holders/flowsheet_globals.h"
#include "frame/holders/global.h"
#include "frame/holders/structure_ref.h"
#include "frame/holders/virtual.h"
#include "frame/instances/catalogue.h"
#include "frame/instances/instances.h"
