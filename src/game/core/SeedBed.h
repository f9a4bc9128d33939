#pragma once
// What the shop's seed list sows into: a field plot, which lives in the crops subsystem above
// the core. The shop finds it on the object that opened the list.
namespace farm {

class SeedBed {
public:
    /// Plants crop idcay; the seed has been paid for.
    virtual void StartTreePt(int idcay) = 0;

protected:
    ~SeedBed() = default;
};

}  // namespace farm
