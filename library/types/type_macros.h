// Helpers that turn one row of a type table into a class: a cell that is
// blank produces nothing, a cell with a value produces the override.
#pragma once

// Expands to `code` only when the cell (the variadic part) holds something.
#define QX_IF_CELL(code, ...) __VA_OPT__(code)

// The cell's value, or null for a blank cell.
#define QX_CELL_OR_NULL(...) QX_FIRST_ARG(__VA_ARGS__ __VA_OPT__(, ) nullptr)
#define QX_FIRST_ARG(first, ...) first

// Bit `bit` when the cell holds something, else nothing; used as `0u QX_CELL_BIT(...)`.
#define QX_CELL_BIT(bit, ...) __VA_OPT__(| (1u << (bit)))

// Declaration of a default operation that answers a shared value object.
#define QX_DECLARE_DEFAULT(op, ...) __VA_OPT__(QX_Value* op() const override;)
// Declaration of a row or column operation.
#define QX_DECLARE_POSITION(op, ...) __VA_OPT__(int op() const override;)

// Definition of a default operation: the value object is built on the first
// request (a throw leaves it unbuilt, so the next request tries again), kept
// for the life of the library and destroyed at unload in reverse order of
// building. Every later request answers the same object.
#define QX_DEFINE_REAL_DEFAULT(type, op, ...)                        \
  __VA_OPT__(QX_Value* type::op() const {                            \
    static QX_Value Default(static_cast<double>(__VA_ARGS__), 0u);   \
    return &Default;                                                 \
  })
#define QX_DEFINE_TEXT_DEFAULT(type, op, ...)                        \
  __VA_OPT__(QX_Value* type::op() const {                            \
    static QX_Value Default(static_cast<const char*>(__VA_ARGS__), 0u); \
    return &Default;                                                 \
  })
#define QX_DEFINE_POSITION(type, op, ...) \
  __VA_OPT__(int type::op() const { return __VA_ARGS__; })
#define QX_DEFINE_INTEGER_DEFAULT(type, op, ...)                  \
  __VA_OPT__(QX_Value* type::op() const {                         \
    static QX_Value Default(static_cast<int>(__VA_ARGS__), 0u);   \
    return &Default;                                              \
  })
#define QX_DEFINE_LOGICAL_DEFAULT(type, op, ...)                  \
  __VA_OPT__(QX_Value* type::op() const {                         \
    static QX_Value Default(static_cast<bool>(__VA_ARGS__), 0u);  \
    return &Default;                                              \
  })
