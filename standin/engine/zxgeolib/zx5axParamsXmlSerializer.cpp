/*
 * Writes the parameter tree as XML by recursion: a group's own parameters come first, then each
 * child group, indented two spaces deeper.
 */
#include <zxgeolib/zx5axParamsXmlSerializer.h>

#include <ostream>

namespace {

// Looks at each input character once, so the ampersand of an inserted entity is not escaped again:
// a<b becomes a&lt;b.
std::string Escaped(const std::string& text) {
  std::string xml;
  for (char c : text) xml += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
  return xml;
}

void WriteMembers(const zxParamGroup& group, const std::string& indent, std::ostream& stream) {
  for (const auto& parameter : group.Parameters()) {
    stream << indent << "<Parameter Name=\"" << parameter.name << "\" Type=\""
           << parameter.TypeName() << "\">" << Escaped(parameter.Text()) << "</Parameter>\n";
  }
  // A group without parameters or children still gets its opening and closing tags.
  for (const auto& child : group.Children()) {
    stream << indent << "<Group Name=\"" << child.name << "\">\n";
    WriteMembers(child.group, indent + "  ", stream);
    stream << indent << "</Group>\n";
  }
}

}  // namespace

void zx5axParamsXmlSerializer::Serialize(const zx5axParams& params, std::ostream& stream) {
  stream << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MachiningParameters>\n";
  WriteMembers(params, "  ", stream);
  stream << "</MachiningParameters>\n";
}
