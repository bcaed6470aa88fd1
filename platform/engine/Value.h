#pragma once

#include "platform/engine/Object.h"

#include <string>

namespace engine {

// One argument of a call by name (delayed call, message, scene event): nothing, a bool, an int, a
// float, a string or an engine object.
class Value {
public:
    enum class Kind { None, Bool, Int, Float, String, Object };

    Value() = default;
    Value(bool v) : kind_(Kind::Bool), int_(v ? 1 : 0) {}
    Value(int v) : kind_(Kind::Int), int_(v) {}
    Value(float v) : kind_(Kind::Float), float_(v) {}
    Value(double v) : kind_(Kind::Float), float_(static_cast<float>(v)) {}
    Value(const char* v) : kind_(Kind::String), string_(v) {}
    Value(std::string v) : kind_(Kind::String), string_(std::move(v)) {}
    Value(Object* v) : kind_(Kind::Object), object_(v) {}

    Kind kind() const { return kind_; }
    bool isNone() const { return kind_ == Kind::None; }
    bool asBool() const { return int_ != 0; }
    int asInt() const { return kind_ == Kind::Float ? static_cast<int>(float_) : int_; }
    float asFloat() const { return kind_ == Kind::Float ? float_ : static_cast<float>(int_); }
    const std::string& asString() const { return string_; }
    Object* asObject() const { return object_.get(); }

    static const char* kindName(Kind kind);

private:
    Kind kind_ = Kind::None;
    int int_ = 0;
    float float_ = 0;
    std::string string_;
    Ref<Object> object_;
};

} // namespace engine
