// The probe of a layer's p-y curves: a p-y routine called while a probe is active computes,
// index by index and in its mode, exactly what it would compute in a run, but writes, records
// and keeps nothing (no report or plot line, no warning, no modulus, no value written back into the
// input data); it hands the probe the quantities it would print (print mode) or use (analysis
// mode, with the secant moduli of the nodes), and the probe keeps the first one that is not a
// finite number. Where the run would stop with a message (an input error of the criterion), the
// routine stops the probe instead; while a probe runs, the soil lookups record the code of an
// error they meet without its message (Quiet_Soil_Lookups), and the routine returns on it as in
// a run.
// Writes nothing but the probe itself and, through the quiet lookups, the error code.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace tarvo {

class PYProbe {
  public:
    /// The values a curve starts from that are not soil values: the pile width, the p- and
    /// y-multipliers and, where the criterion reads it, the pile's bending stiffness. A width
    /// that is not above 0, a stiffness below 0 or any of them not a finite number is a pile or
    /// a table that no curve can be computed for, not the soil's to answer for: the probe stops,
    /// and false.
    bool Inputs(double width, double p_multiplier, double y_multiplier, double stiffness = 0.0);

    /// The quantities of index i: false, keeping the index and the first of them that is not a
    /// finite number, when one is not.
    bool Finite(int32_t i, std::initializer_list<double> values);

    /// The secant modulus Es that node i would be given at a deflection, as the run computes
    /// it (what it stores in Es_at_Node): false, keeping it as Finite does, when Es or the soil
    /// spring Es times the increment length of the nodes (what the load-case report prints) is
    /// not a finite number.
    bool Modulus(int32_t i, double Es);

    /// The routine meets what ends a run with a message: nothing after it is computed in a run.
    void Stop() { stopped_ = true; }

    /// The same for a message about the values `tested` of index i (a strength, an angle, a
    /// modulus the criterion checks): when one of them is not a finite number, it is not the
    /// value the message is about but one past the range of numbers, kept as Finite keeps it.
    void Stop(int32_t i, std::initializer_list<double> tested) {
        if (Finite(i, tested)) Stop();
    }

    bool found() const { return found_; }
    bool stopped() const { return stopped_; }
    int32_t index() const { return index_; }
    double value() const { return value_; }

  private:
    bool found_ = false, stopped_ = false;
    int32_t index_ = 0;
    double value_ = 0.0;
};

/// While alive, `probe` is the active probe of the p-y routines (Active_PY_Probe).
class Active_Probe {
  public:
    explicit Active_Probe(PYProbe& probe);
    ~Active_Probe();
    Active_Probe(const Active_Probe&) = delete;
    Active_Probe& operator=(const Active_Probe&) = delete;
};

/// The probe a p-y routine hands its quantities to; nullptr in a run, where it writes them.
PYProbe* Active_PY_Probe();

/// While alive, a soil lookup that meets an error (a depth beyond the profile, a layer interface
/// without a rule, an RQD out of range...) records its code alone, without its message; a probe
/// then stops where the analysis would stop with the message.
class Quiet_Soil_Lookups {
  public:
    Quiet_Soil_Lookups();
    ~Quiet_Soil_Lookups();
    Quiet_Soil_Lookups(const Quiet_Soil_Lookups&) = delete;
    Quiet_Soil_Lookups& operator=(const Quiet_Soil_Lookups&) = delete;
};

/// True while a Quiet_Soil_Lookups is alive: the error of a lookup is recorded by this code
/// alone (Record_Quiet_Error), not written.
bool Soil_Lookups_Quiet();

/// Records the code of an error met quietly.
void Record_Quiet_Error(int32_t code);

} // namespace tarvo
