// Pump and compressor performance curves, routines of the stand-in "Kestrel". They return the
// derivatives of their outputs with respect to every input value.
//
// A family of curves, one per shaft speed, gives a quantity as a function of the flow. Curve c
// (1 to NCURVE, at speed CSPEED(c), speeds increasing) is either tabulated, NPOINTS(c) points of
// (flow, quantity) with increasing flows in row c of the two tables, or a polynomial
// y = sum over m of COEF(c, m) q^(m-1). A tabulated curve is interpolated linearly ("Linear") or by
// cubic Hermite pieces with averaged secant slopes ("Hermite", and "Harwell" alike), and continues
// linearly beyond its end points. Between curves the result is linear in the shaft speed, and beyond
// the slowest and fastest curves it continues the nearest two; a single curve serves every speed.
//
// Compressor only: the surge and stonewall flows of a curve are its first and last tabulated flows, or
// SURGE(c) and SWALL(c) for a polynomial curve, interpolated in speed as the quantity. The outputs
// 2 and 3 are the flow's place in that range in percent: 100 (q - surge) / (stonewall - surge) and
// 100 (stonewall - q) / (stonewall - surge). With "No" for the surge-and-stonewall extrapolation, each
// curve is evaluated at the flow limited to its own range.
//
// Every count is checked against the dimension sizes handed over: the curve vectors must have one
// size, 1 <= NCURVE <= that size; a tabulated family needs both tables of the same extents with
// NCURVE rows at least, 2 <= NPOINTS(c) <= NPOINT <= the number of columns; a polynomial family needs
// NCURVE rows of coefficients (and of surge and stonewall values); the numbers of input values and
// output elements must be those the sizes give. Unknown option strings fail too.

#include <strings.h>

#include <vector>

#include "routine.h"

namespace {

// A value with its derivatives with respect to every input value of the call.
class Sens {
public:
    Sens(double value, int inputs) : value_(value), d_(static_cast<size_t>(inputs), 0.0) {}
    // Input value `column` itself.
    static Sens Input(double value, int inputs, int column) {
        Sens s(value, inputs);
        s.d_[static_cast<size_t>(column)] = 1.0;
        return s;
    }
    double Value() const { return value_; }
    double D(int column) const { return d_[static_cast<size_t>(column)]; }

    friend Sens operator+(Sens a, const Sens& b) { return a.Combine(1.0, b, 1.0, a.value_ + b.value_); }
    friend Sens operator-(Sens a, const Sens& b) { return a.Combine(1.0, b, -1.0, a.value_ - b.value_); }
    friend Sens operator*(Sens a, const Sens& b) { return a.Combine(b.value_, b, a.value_, a.value_ * b.value_); }
    friend Sens operator/(Sens a, const Sens& b) {
        const double q = a.value_ / b.value_;
        return a.Combine(1.0 / b.value_, b, -q / b.value_, q);
    }
    friend Sens operator*(Sens a, double k) { return a.Combine(k, a, 0.0, a.value_ * k); }
    friend Sens operator*(double k, Sens a) { return a * k; }
    friend Sens operator+(Sens a, double k) { return a.Combine(1.0, a, 0.0, a.value_ + k); }

private:
    // value := v, d := ka d + kb b.d
    Sens& Combine(double ka, const Sens& b, double kb, double v) {
        for (size_t i = 0; i < d_.size(); ++i) d_[i] = ka * d_[i] + kb * b.d_[i];
        value_ = v;
        return *this;
    }
    double value_;
    std::vector<double> d_;
};

bool Is(const std::string& text, const char* name) { return strcasecmp(text.c_str(), name) == 0; }

// Where the arguments of one routine are: positions of the inputs (-1: not an argument of it) and
// the number of columns its polynomials must have (0: any).
struct Layout {
    int format, curves, maxPoints, points, extrapolate, speed, speeds, quantities, flows, coefficients, surge, stonewall, flow, method;
    int inputs;                // input arguments
    int fixedCoefficients;     // 0: any
    bool extendedPolynomials;  // "Extended Polynomials" is a format of the routine
};

// Tabulated curve c: the points of row c of the two matrices (first index fastest).
struct Table {
    const proclib::Call& call;
    const Layout& at;
    const std::vector<int>& column;  // first input value of every argument
    int rows, inputs;
    Sens X(int c, int j) const { return Sens::Input(call.RealAt(at.flows, c + rows * j), inputs, column[at.flows] + c + rows * j); }
    Sens Y(int c, int j) const {
        return Sens::Input(call.RealAt(at.quantities, c + rows * j), inputs, column[at.quantities] + c + rows * j);
    }
};

// Secant slope of the piece [j, j + 1] of curve c.
Sens Secant(const Table& t, int c, int j) { return (t.Y(c, j + 1) - t.Y(c, j)) / (t.X(c, j + 1) - t.X(c, j)); }

// The Hermite slope at point j of a curve of n points: the mean of the two neighbouring secants.
Sens PointSlope(const Table& t, int c, int j, int n) {
    if (j == 0) return Secant(t, c, 0);
    if (j == n - 1) return Secant(t, c, n - 2);
    return (Secant(t, c, j - 1) + Secant(t, c, j)) * 0.5;
}

Sens TabulatedAt(const Table& t, int c, int n, const Sens& q, bool hermite) {
    int j = 0;
    while (j < n - 2 && q.Value() >= t.X(c, j + 1).Value()) ++j;
    const Sens x0 = t.X(c, j), x1 = t.X(c, j + 1);
    if (!hermite) return t.Y(c, j) + Secant(t, c, j) * (q - x0);
    // Beyond the ends: the end point's value and slope.
    if (q.Value() < x0.Value() && j == 0) return t.Y(c, 0) + PointSlope(t, c, 0, n) * (q - x0);
    if (q.Value() > x1.Value() && j == n - 2) return t.Y(c, n - 1) + PointSlope(t, c, n - 1, n) * (q - x1);
    const Sens h = x1 - x0;
    const Sens u = (q - x0) / h;
    const Sens u2 = u * u, u3 = u2 * u;
    const Sens h00 = u3 * 2.0 - u2 * 3.0 + 1.0, h10 = u3 - u2 * 2.0 + u, h01 = u2 * 3.0 - u3 * 2.0, h11 = u3 - u2;
    return h00 * t.Y(c, j) + h10 * h * PointSlope(t, c, j, n) + h01 * t.Y(c, j + 1) + h11 * h * PointSlope(t, c, j + 1, n);
}

// Linear in the speed between curves lo and lo + 1 (or the value of the only curve).
Sens AcrossSpeeds(const std::vector<Sens>& values, const std::vector<Sens>& speeds, const Sens& speed) {
    if (values.size() == 1) return values[0];
    size_t lo = 0;
    while (lo + 2 < values.size() && speed.Value() >= speeds[lo + 1].Value()) ++lo;
    const Sens w = (speed - speeds[lo]) / (speeds[lo + 1] - speeds[lo]);
    return values[lo] + w * (values[lo + 1] - values[lo]);
}

Sens Clamp(const Sens& q, const Sens& low, const Sens& high) {
    if (q.Value() < low.Value()) return low;
    if (q.Value() > high.Value()) return high;
    return q;
}

void Curves(proclib::Call& call, const Layout& at, int outputs) {
    // Input values per argument, from the dimension sizes in argument order.
    static constexpr int kNoArgument = -1;
    std::vector<int> dims(static_cast<size_t>(at.inputs), 0);
    for (int k : {at.points, at.speeds, at.surge, at.stonewall})
        if (k != kNoArgument) dims[static_cast<size_t>(k)] = 1;
    for (int k : {at.quantities, at.flows, at.coefficients}) dims[static_cast<size_t>(k)] = 2;
    std::vector<int> count(static_cast<size_t>(at.inputs), 1), size;
    int cursor = 0;
    for (int k = 0; k < at.inputs; ++k)
        for (int d = 0; d < dims[static_cast<size_t>(k)]; ++d) {
            const int n = call.InputDim(cursor++);
            if (n < 0) return;
            size.push_back(n);
            count[static_cast<size_t>(k)] *= n;
        }
    std::vector<int> column(static_cast<size_t>(at.inputs), 0);
    int inputs = 0;
    for (int k = 0; k < at.inputs; ++k) {
        column[static_cast<size_t>(k)] = inputs;
        inputs += count[static_cast<size_t>(k)];
    }
    if (!call.Counts(inputs, outputs)) return;
    // The dimension sizes in order: curve vectors (2, or 4 with surge and stonewall), then matrices.
    const int setSize = size[0], rows = size[2], pointColumns = size[3], polyRows = size[6], polyColumns = size[7];
    if (size[1] != setSize || size[4] != rows || size[5] != pointColumns) return;
    if (at.surge != kNoArgument && (size[8] != polyRows || size[9] != polyRows)) return;

    const std::string format = call.Text(at.format), method = call.Text(at.method);
    const bool tabular = Is(format, "Tabular data");
    if (!tabular && !Is(format, "Polynomials") && !(at.extendedPolynomials && Is(format, "Extended Polynomials"))) return;
    const bool hermite = Is(method, "Hermite") || Is(method, "Harwell");
    if (!hermite && !Is(method, "Linear")) return;
    bool limitFlow = false;
    if (at.extrapolate != kNoArgument) {
        const std::string extrapolate = call.Text(at.extrapolate);
        if (!Is(extrapolate, "Yes") && !Is(extrapolate, "No")) return;
        limitFlow = Is(extrapolate, "No");
    }
    const int curves = call.Integer(at.curves);
    if (curves < 1 || curves > setSize) return;
    if (tabular) {
        const int maxPoints = call.Integer(at.maxPoints);
        if (rows < curves || maxPoints < 2 || maxPoints > pointColumns) return;
        for (int c = 0; c < curves; ++c) {
            const int n = call.IntegerAt(at.points, c);
            if (n < 2 || n > maxPoints) return;
        }
    } else if (polyRows < curves || polyColumns < 1 || (at.fixedCoefficients != 0 && polyColumns != at.fixedCoefficients)) {
        return;
    }

    const Sens speed = Sens::Input(call.Real(at.speed), inputs, column[at.speed]);
    const Sens q = Sens::Input(call.Real(at.flow), inputs, column[at.flow]);
    std::vector<Sens> speeds, values, surges, stonewalls;
    for (int c = 0; c < curves; ++c) {
        speeds.push_back(Sens::Input(call.RealAt(at.speeds, c), inputs, column[at.speeds] + c));
        if (c > 0 && !(speeds[c].Value() > speeds[c - 1].Value())) return;
    }
    const Table table{call, at, column, rows, inputs};
    for (int c = 0; c < curves; ++c) {
        const int n = tabular ? call.IntegerAt(at.points, c) : 0;
        if (tabular)
            for (int j = 1; j < n; ++j)
                if (!(table.X(c, j).Value() > table.X(c, j - 1).Value())) return;
        Sens surge(0.0, inputs), stonewall(0.0, inputs);
        if (tabular) {
            surge = table.X(c, 0);
            stonewall = table.X(c, n - 1);
        } else if (at.surge != kNoArgument) {
            surge = Sens::Input(call.RealAt(at.surge, c), inputs, column[at.surge] + c);
            stonewall = Sens::Input(call.RealAt(at.stonewall, c), inputs, column[at.stonewall] + c);
        }
        if (limitFlow && !(stonewall.Value() > surge.Value())) return;
        const Sens flowOnCurve = limitFlow ? Clamp(q, surge, stonewall) : q;
        if (tabular) {
            values.push_back(TabulatedAt(table, c, n, flowOnCurve, hermite));
        } else {
            // Horner from the highest coefficient.
            Sens y(0.0, inputs);
            for (int m = polyColumns - 1; m >= 0; --m) {
                const int element = c + polyRows * m;
                y = y * flowOnCurve + Sens::Input(call.RealAt(at.coefficients, element), inputs, column[at.coefficients] + element);
            }
            values.push_back(y);
        }
        surges.push_back(surge);
        stonewalls.push_back(stonewall);
    }

    std::vector<Sens> results{AcrossSpeeds(values, speeds, speed)};
    if (outputs == 3) {
        const Sens surge = AcrossSpeeds(surges, speeds, speed), stonewall = AcrossSpeeds(stonewalls, speeds, speed);
        const Sens range = stonewall - surge;
        if (!(range.Value() > 0.0)) return;
        results.push_back((q - surge) / range * 100.0);
        results.push_back((stonewall - q) / range * 100.0);
    }
    for (int o = 0; o < outputs; ++o) {
        call.SetOutput(o, results[static_cast<size_t>(o)].Value());
        for (int i = 0; i < inputs; ++i) call.SetDerivative(o, i, results[static_cast<size_t>(o)].D(i));
    }
    call.Succeed();
}

}  // namespace

// (format, NCURVE, NPOINT, NPOINTS, extrapolate beyond surge and stonewall, speed, CSPEED, quantity
// table, flow table, COEF, SURGE, SWALL, flow, method) -> (quantity, % above surge, % below stonewall).
ZQ55IF_ROUTINE(ZQ55IF_sppcurve) {
    ZQ55IF_CALL;
    static const Layout layout{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, true};
    Curves(call, layout, 3);
}

// (format, NCURVE, NPOINT, NPOINTS, speed, CSPEED, quantity table, flow table, COEF (four columns),
// flow, method) -> quantity.
ZQ55IF_ROUTINE(ZQ55IF_sppumpcurve) {
    ZQ55IF_CALL;
    static const Layout layout{0, 1, 2, 3, -1, 4, 5, 6, 7, 8, -1, -1, 9, 10, 11, 4, false};
    Curves(call, layout, 1);
}
