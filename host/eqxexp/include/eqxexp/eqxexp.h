// The host runtime stand-in, whole.
#pragma once

#include "eqxexp/arrays.h"
#include "eqxexp/conformance.h"
#include "eqxexp/core.h"
#include "eqxexp/equations.h"
#include "eqxexp/evaluation.h"
#include "eqxexp/flowsheet.h"
#include "eqxexp/model.h"
#include "eqxexp/object.h"
#include "eqxexp/printing.h"
#include "eqxexp/procedure.h"
#include "eqxexp/values.h"
#include "eqxexp/varparam.h"
