/*
 * Compares two XML parameter files by flattening each into a list and matching the entries by key.
 * A key joins the names from the outermost group down to the parameter, so equal names in
 * different groups stay apart and the order within a file does not affect the matching. A file
 * that cannot be used ends the comparison with an exception from Refuse.
 */
#include <zxUtil/zxException.h>
#include <zxUtil/zxFilePath.h>
#include <zxUtil/zxXmlUtils.h>

#include <fstream>
#include <map>
#include <memory>
#include <rapidxml/rapidxml.hpp>
#include <sstream>
#include <string_view>

namespace misc::xmlUtils {
namespace {

using Node = rapidxml::xml_node<char>;

struct Parameter {
  std::string key;
  std::string value;
  std::vector<Element> path;
};

[[noreturn]] void Refuse(const zxstring& path, const std::string& why) {
  throw zxException(zxException::kGeneralError, "Cannot compare " + path.ToUTF8() + ": " + why);
}

std::string Attribute(const Node& node, const char* name) {
  const auto* attribute = node.first_attribute(name);
  return attribute != nullptr ? attribute->value() : "";
}

void Collect(const Node& group, const Parameter& outer, std::vector<Parameter>& parameters) {
  for (const Node* node = group.first_node(); node != nullptr; node = node->next_sibling()) {
    const std::string name = Attribute(*node, "Name");
    // The root's own name is not part of the key. A parameter "Feed" in the group "Links" gets the
    // key "/Links/Feed" and the path Feed, Links.
    Parameter inner{outer.key + "/" + name, node->value(), outer.path};
    inner.path.insert(inner.path.begin(), {name, Attribute(*node, "Type")});
    if (node->name() == std::string_view("Group")) Collect(*node, inner, parameters);
    if (node->name() == std::string_view("Parameter")) parameters.push_back(std::move(inner));
  }
}

std::vector<Parameter> ReadParameters(const zxstring& path) {
  std::ifstream file(ToFilePath(path), std::ios::binary);
  std::ostringstream content;
  // Inserting a buffer that yields no characters sets the fail bit, so an empty file is refused
  // here just like one that did not open.
  if (!(content << file.rdbuf())) Refuse(path, "nothing could be read.");

  // The parser writes into this buffer and its nodes point into it, so it must stay alive and
  // unchanged until Collect has copied the values out.
  std::string text = content.str();
  const auto document = std::make_unique<rapidxml::xml_document<char>>();
  try {
    document->parse<rapidxml::parse_validate_closing_tags>(text.data());
  } catch (const rapidxml::parse_error& error) {
    Refuse(path, error.what());
  }

  const Node* root = document->first_node();
  if (root == nullptr) Refuse(path, "it holds no element.");
  std::vector<Parameter> parameters;
  Collect(*root, {}, parameters);
  return parameters;
}

}  // namespace

std::vector<Difference> CompareXMLFiles(const zxstring& firstPath, const zxstring& secondPath) {
  const std::vector<Parameter> first = ReadParameters(firstPath);
  std::map<std::string, std::string> unmatched;
  // If a key occurs twice in the first file, its last value counts.
  for (const Parameter& parameter : first) unmatched[parameter.key] = parameter.value;

  std::vector<Difference> differences;
  for (const auto& [key, value, path] : ReadParameters(secondPath)) {
    // The lookup adds an empty value for a key that the first file lacks, so a missing parameter
    // and an empty one count as equal.
    if (unmatched[key] != value) differences.push_back({unmatched[key], value, path});
    unmatched.erase(key);
  }
  for (const auto& [key, value, path] : first) {
    if (unmatched.contains(key) && !value.empty()) differences.push_back({value, "", path});
  }
  return differences;
}

}  // namespace misc::xmlUtils
