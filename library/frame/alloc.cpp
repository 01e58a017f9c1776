#include "frame/alloc.h"

#include <cstdint>

#include "zvt/alloc.h"

namespace qx {

void* Allocate(std::size_t size) noexcept { return MyAllocate(size); }

void Release(void* block) noexcept { MyFree(block); }

void* AllocateArray(std::size_t count, std::size_t elementSize) noexcept {
  if (elementSize != 0 && count > SIZE_MAX / elementSize) return nullptr;
  return MyAllocate(count * elementSize);
}

void ReleaseArray(void* block) noexcept { MyFree(block); }

}  // namespace qx

int SharedBlockHandle::Release() noexcept {
  SharedBlock* block = shared;
  if (!block) return 0;
  shared = nullptr;
  --block->references;
  if (block->references > 0) return block->references;
  qx::ReleaseArray(block->block);
  qx::Delete(block);
  return 0;
}

void* SharedBlockHandle::operator new(std::size_t size) noexcept { return qx::Allocate(size); }
void* SharedBlockHandle::operator new[](std::size_t size) noexcept { return qx::AllocateArray(size, 1); }
void SharedBlockHandle::operator delete(void* block) noexcept { qx::Release(block); }
void SharedBlockHandle::operator delete[](void* block) noexcept { qx::ReleaseArray(block); }
