// What a stand-in routine sees of a call: the packed block with 1-based word offsets (the Fortran
// convention of the runtime), the failure flag, the call type and the derivative array.
//
// A routine sets the failure flag to 0 when it succeeds; the caller set it to 1 before the call, so
// a routine that returns early without a result has failed. For call type 4 it also writes
// d(output element k)/d(input value c) at entry k * nInputValues + c of the derivative array; the
// input values are numbered through the arguments in order, an array argument taking one value per
// element (first index fastest), so for an all-scalar routine the input value c is the argument c.
//
// A routine with array arguments takes its sizes from the dimension sizes it is handed and checks
// every count among its arguments, and the counts of input values and output elements, against them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#define ZQ55IF_ROUTINE(name) \
    extern "C" __attribute__((visibility("default"))) void name(double* in, int* inDims, double* out, int* outDims, int* inOff, \
                                                                int* outOff, int* iFail, int* arg8, double* work, int* nWork, \
                                                                double* derivs, int* nOutputElems, int* nInputValues, int* callType)

// Every routine of the stand-in libraries is at this compatibility level.
#define ZQ55IF_LIBRARY_COMPATIBILITY(level) \
    extern "C" __attribute__((visibility("default"))) int ZQ55IF_Compatibility() { return level; }

namespace proclib {

constexpr double kPi = 3.14159265358979323846;

class Call {
public:
    Call(double* in, int* inDims, double* out, int* inOff, int* outOff, int* iFail, double* derivs, int* nOutputElems, int* nInputValues,
         int* callType)
        : in_(reinterpret_cast<unsigned char*>(in)),
          out_(reinterpret_cast<unsigned char*>(out)),
          inDims_(inDims),
          inOff_(inOff),
          outOff_(outOff),
          iFail_(iFail),
          derivs_(derivs),
          outputs_(*nOutputElems),
          inputValues_(*nInputValues),
          callType_(*callType) {}

    double Real(int k) const { return Load<double>(in_ + 8 * (inOff_[k] - 1)); }
    int Integer(int k) const { return Load<int>(in_ + 8 * (inOff_[k] - 1)); }
    // Element i of an array input: reals 8 bytes apart, integers 4 bytes apart.
    double RealAt(int k, int i) const { return Load<double>(in_ + 8 * (inOff_[k] - 1) + 8 * i); }
    int IntegerAt(int k, int i) const { return Load<int>(in_ + 8 * (inOff_[k] - 1) + 4 * i); }
    // The d-th dimension size of the inputs, in argument order.
    int InputDim(int d) const { return inDims_[d]; }
    // True when the counts handed over are those of a call with these numbers of input values and
    // output elements (which the routine derives from the dimension sizes).
    bool Counts(int inputValues, int outputElements) const { return inputValues_ == inputValues && outputs_ == outputElements; }
    // A string input without its blank padding.
    std::string Text(int k) const {
        std::string s(reinterpret_cast<const char*>(in_ + 8 * (inOff_[k] - 1)), 40);
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    }
    int Outputs() const { return outputs_; }
    // Element i of output o (1-based word offsets; elements of a real array are consecutive words).
    void SetOutput(int o, double v, int i = 0) { std::memcpy(out_ + 8 * (outOff_[o] - 1 + i), &v, sizeof v); }
    bool WantsDerivatives() const { return callType_ == 4 && derivs_ != nullptr; }
    void SetDerivative(int outputElement, int inputValue, double d) {
        if (WantsDerivatives()) derivs_[outputElement * inputValues_ + inputValue] = d;
    }
    void Succeed() { *iFail_ = 0; }

private:
    template <class T>
    static T Load(const unsigned char* at) {
        T v;
        std::memcpy(&v, at, sizeof v);
        return v;
    }
    unsigned char* in_;
    unsigned char* out_;
    const int* inDims_;
    const int* inOff_;
    const int* outOff_;
    int* iFail_;
    double* derivs_;
    int outputs_;
    int inputValues_;
    int callType_;
};

#define ZQ55IF_CALL \
    proclib::Call call(in, inDims, out, inOff, outOff, iFail, derivs, nOutputElems, nInputValues, callType); \
    (void)outDims; \
    (void)arg8; \
    (void)work; \
    (void)nWork

// The smooth step 3u^2 - 2u^3 on [0, 1], 0 below and 1 above, and its slope.
inline double Step(double u) {
    u = std::clamp(u, 0.0, 1.0);
    return u * u * (3.0 - 2.0 * u);
}
inline double StepSlope(double u) { return u <= 0.0 || u >= 1.0 ? 0.0 : 6.0 * u * (1.0 - u); }

// A band width from a limit given as a signed number: its size, or a small width for 0.
inline double Band(double limit) { return limit != 0.0 ? std::fabs(limit) : 1e-8; }
inline double BandSign(double limit) { return limit > 0.0 ? 1.0 : limit < 0.0 ? -1.0 : 0.0; }

}  // namespace proclib
