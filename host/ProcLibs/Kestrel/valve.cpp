// Control-valve characteristic from a user table, routine of the stand-in "Kestrel". No derivatives.

#include "routine.h"

// (number of points NPTS, openings x(1..n), values y(1..n), opening, lower limit, upper limit,
// option) -> the value at the opening: linear interpolation in the first NPTS points of the table,
// held at the end values beyond the table; at an opening on a table point, exactly that point's value.
// Option 0 keeps the result between the limits, option 1
// leaves it unlimited. n is the dimension size of both tables; the routine fails unless both tables
// have it, 1 <= NPTS <= n, the openings increase strictly, the option is 0 or 1 and, for option 0,
// the lower limit is not above the upper one.
ZQ55IF_ROUTINE(ZQ55IF_spvalve) {
    ZQ55IF_CALL;
    const int n = call.InputDim(0);
    if (n < 0 || call.InputDim(1) != n || !call.Counts(2 * n + 5, 1)) return;
    const int points = call.Integer(0);
    const double opening = call.Real(3), lower = call.Real(4), upper = call.Real(5);
    const int option = call.Integer(6);
    if (points < 1 || points > n || (option != 0 && option != 1) || (option == 0 && !(lower <= upper))) return;
    for (int i = 1; i < points; ++i)
        if (!(call.RealAt(1, i) > call.RealAt(1, i - 1))) return;
    double value = call.RealAt(2, 0);
    if (opening >= call.RealAt(1, points - 1)) {
        value = call.RealAt(2, points - 1);
    } else if (opening > call.RealAt(1, 0)) {
        // The segment that starts at the opening's point when it falls on one: that point's value
        // exactly, where the segment ending there would add its full step with a rounding.
        int i = 1;
        while (call.RealAt(1, i) <= opening) ++i;
        const double x0 = call.RealAt(1, i - 1), x1 = call.RealAt(1, i);
        const double y0 = call.RealAt(2, i - 1), y1 = call.RealAt(2, i);
        value = y0 + (y1 - y0) * (opening - x0) / (x1 - x0);
    }
    if (option == 0) value = std::clamp(value, lower, upper);
    call.SetOutput(0, value);
    call.Succeed();
}
