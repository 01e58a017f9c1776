#include "types/registry.h"

#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include "types/registry_impl.h"

namespace qx::types {
namespace {

const std::vector<QX_TypeEntry>& AllTypes() {
  static const std::vector<QX_TypeEntry> all = [] {
    std::vector<QX_TypeEntry> v;
    v.reserve(static_cast<std::size_t>(kVariableTypeCount + kOptionListCount + kParameterTypeCount));
    v.insert(v.end(), kVariableTypes, kVariableTypes + kVariableTypeCount);
    v.insert(v.end(), kOptionLists, kOptionLists + kOptionListCount);
    v.insert(v.end(), kParameterTypes, kParameterTypes + kParameterTypeCount);
    return v;
  }();
  return all;
}

std::string RealText(double x) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general);
  return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

std::string SetText(const QX_SetValue& set) {
  std::string text;
  for (int i = 0; i < set.Size(); ++i) {
    if (i > 0) text += ", ";
    if (set.IsStringSet()) {
      text += '"';
      text += set.StringAt(i);
      text += '"';
    } else {
      text += std::to_string(set.IntegerAt(i));
    }
  }
  return text;
}

std::string ValueText(const QX_Value& v) {
  using Kind = decltype(v.Kind());
  switch (v.Kind()) {
    case Kind::Real: return RealText(v.Real());
    case Kind::Integer: return std::to_string(v.Integer());
    case Kind::Logical: return v.Logical() ? "true" : "false";
    case Kind::Text: return v.Text();
    case Kind::Set: return SetText(v.Set());
    case Kind::Spec: return "spec " + std::to_string(v.SpecCode());
    case Kind::None: break;
  }
  return std::string();
}

}  // namespace
}  // namespace qx::types

extern "C" const QX_TypeEntry* QX_TypeRegistry(int* count) {
  const auto& all = qx::types::AllTypes();
  if (count) *count = static_cast<int>(all.size());
  return all.data();
}

extern "C" const QX_TypeEntry* QX_FindType(const char* name) {
  if (!name) return nullptr;
  for (const auto& entry : qx::types::AllTypes())
    if (zvt::CompareNoCase(entry.name, name) == 0) return &entry;
  return nullptr;
}

extern "C" int QX_TypeAnswerText(const QX_TypeEntry* type, int answer, char* buffer, int size) {
  if (!type) return -1;
  if (!buffer || size < 1) return -2;
  if (answer < 0 || answer >= QX_ANSWER_COUNT) return -3;
  std::string text;
  if (type->answers & (1u << answer)) {
    QX_TypeAnswers answers;
    type->ask(&answers);
    if (answer == QX_ANSWER_ROW)
      text = std::to_string(answers.row);
    else if (answer == QX_ANSWER_COLUMN)
      text = std::to_string(answers.column);
    else if (answer == QX_ANSWER_DESCRIPTION)
      text = answers.description ? answers.description : "";
    else if (answers.object[answer])
      text = qx::types::ValueText(*answers.object[answer]);
  }
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(text.size());
}
