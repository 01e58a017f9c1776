// The library's allocation helpers. Every heap object of the library goes
// through the runtime's allocator (MyAllocate / MyFree); the global operator
// new is never replaced, so library code allocates through these helpers or
// through class-level operators that call them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

namespace qx {

// A block of `size` bytes from the runtime's allocator, or null.
void* Allocate(std::size_t size) noexcept;
// Gives a block from Allocate back; null is ignored.
void Release(void* block) noexcept;

// Room for `count` elements of `elementSize` bytes, or null (also when the
// total size does not fit in a size_t).
void* AllocateArray(std::size_t count, std::size_t elementSize) noexcept;
// Gives a block from AllocateArray back; null is ignored.
void ReleaseArray(void* block) noexcept;

// Uninitialised room for `count` objects of a trivial type, or null.
template <class T>
T* AllocateArray(std::size_t count) noexcept {
  static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_destructible_v<T>,
                "AllocateArray<T> hands out raw storage: T must be trivial");
  static_assert(alignof(T) <= alignof(std::max_align_t));
  return static_cast<T*>(AllocateArray(count, sizeof(T)));
}

// Builds one object in storage from Allocate. Null when there is no storage;
// when the constructor throws, the storage goes back and the exception passes.
template <class T, class... Args>
T* New(Args&&... args) {
  static_assert(alignof(T) <= alignof(std::max_align_t));
  void* storage = Allocate(sizeof(T));
  if (!storage) return nullptr;
  try {
    return ::new (storage) T(std::forward<Args>(args)...);
  } catch (...) {
    Release(storage);
    throw;
  }
}

// Destroys an object built with New and gives its storage back; null is ignored.
template <class T>
void Delete(T* object) noexcept {
  if (!object) return;
  void* storage;
  if constexpr (std::is_polymorphic_v<T>) {
    storage = dynamic_cast<void*>(object);
  } else {
    storage = object;
  }
  object->~T();
  Release(storage);
}

}  // namespace qx

// A block shared by several handles: the block (from qx::AllocateArray) and
// the count of the handles that share it.
struct SharedBlock {
  void* block;
  std::int16_t references;
};

// One share of a SharedBlock (the record from qx::New). Releasing the last
// share releases the block and the record.
class SharedBlockHandle {
 public:
  SharedBlockHandle() noexcept = default;
  explicit SharedBlockHandle(SharedBlock* block) noexcept : shared(block) {}
  // A copy would give up a share it never took.
  SharedBlockHandle(const SharedBlockHandle&) = delete;
  SharedBlockHandle& operator=(const SharedBlockHandle&) = delete;
  ~SharedBlockHandle() { Release(); }

  // Gives this handle's share up: the count left, or 0 when the last share
  // went and the block and record were released (or there was none). The
  // handle holds none afterwards.
  int Release() noexcept;

  // Handles live in the runtime's allocator; null when it has no room.
  static void* operator new(std::size_t size) noexcept;
  static void* operator new[](std::size_t size) noexcept;
  static void operator delete(void* block) noexcept;
  static void operator delete[](void* block) noexcept;

  SharedBlock* shared = nullptr;
};
