#pragma once
// Where an extractor hands on the text it finds, one UTF-16 unit at a time, so that the
// same pass can first count the units and then store them in a buffer sized for them.

namespace formats {

class UnitSink {
public:
    virtual void Put(char16_t unit) = 0;

protected:
    ~UnitSink() = default;
};

// Any sink with a Put(char16_t), such as codec::UnitCounter or codec::TextSink, as a
// UnitSink; `sink` is borrowed for the adapter's life.
template <class Sink>
class UnitSinkOf final : public UnitSink {
public:
    explicit UnitSinkOf(Sink& sink) : sink_(sink) {}
    void Put(char16_t unit) override { sink_.Put(unit); }

private:
    Sink& sink_;
};

}  // namespace formats
