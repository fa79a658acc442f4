#pragma once
// A stat of the gun: a value that gates and machine walls move during the run.

class IStat {
  public:
    virtual ~IStat() = default;
    virtual float CurrentValue() const = 0;
    virtual void SetCurrentValue(float value) = 0;
    virtual void OnUpgrade(float value) = 0;
};
