// The host runtime stand-in, whole.
#pragma once

#include "eqxexp/core.h"
#include "eqxexp/values.h"
#include "eqxexp/object.h"
#include "eqxexp/varparam.h"
#include "eqxexp/arrays.h"
#include "eqxexp/model.h"
#include "eqxexp/procedure.h"
#include "eqxexp/flowsheet.h"
#include "eqxexp/equations.h"
#include "eqxexp/evaluation.h"
#include "eqxexp/printing.h"
#include "eqxexp/conformance.h"
