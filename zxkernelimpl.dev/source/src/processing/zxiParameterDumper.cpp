/*
 * Dumps engine parameters as XML, compares two dumps and lists the differences as lines of name
 * and value. A baseline takes the whole path: the defaults are dumped, then the current
 * parameters, then the two files are compared and the list is written. The first step that fails
 * ends the path, and files written before it stay on disk. The shield flag is cut from a dump
 * after writing and skipped again in comparisons. Exceptions of the engine pass through uncaught.
 */
#include "processing/zxiParameterDumper.h"

#include <zxUtil/zxXmlUtils.h>
#include <zxgeolib/zx5axParamsXmlSerializer.h>
#include <zxgeolib/zxGeoLib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "report/zxaMessageReporter.h"
#include "zxaPlatform.h"

namespace {

// Matched as plain text, so attribute order and spacing must be just what the serializer writes.
constexpr std::string_view kShieldFlagStart = R"(<Parameter Name="ShieldFlg" Type="boolean">)";
constexpr std::string_view kShieldFlagEnd = "</Parameter>";
constexpr std::string_view kShieldFlagName = "AdditiveParams.FDMParams.ShieldFlg";

// The engine lists the elements from the parameter outwards.
std::string DottedName(const misc::xmlUtils::Difference& difference) {
  std::string name;
  // Walking backwards turns the path ShieldFlg, FDMParams, AdditiveParams into
  // "AdditiveParams.FDMParams.ShieldFlg".
  for (auto element = difference.path.rbegin(); element != difference.path.rend(); ++element) {
    if (element != difference.path.rbegin()) name += '.';
    name += element->name.ToUTF8();
  }
  return name;
}

}  // namespace

pvStatus WriteStateFile(const pvPath& path, const zxGeoLib& geoLib) {
  zxGeoLib::zxSerializationSettings settings;
  settings.indent = false;
  geoLib.Serialize(misc::zxstring(path.str().to_utf16()), settings);
  return pvStatus(pvStatus::kSuccess);
}

bool zxiParameterDumper::DumpParameters(const zxGeoLib& geoLib, const pvPath& path) const {
  if (reporter_) reporter_->OnDebug("Writing " + path.str());
  const auto serialize = [&](std::ostream& file) {
    zx5axParamsXmlSerializer::Serialize(geoLib.GetMachParam(), file);
  };
  if (!WriteTextFile(path, serialize)) return false;
  if (!path.exists()) return Failure(path.str() + " was not written.");
  // WriteTextFile has closed the file by now, so it can be read back and rewritten whole.
  return StripShieldFlag(path) || Failure("Failed to strip garbage from " + path.str());
}

// The defaults are those of a fresh metric engine object, whatever units the job uses.
bool zxiParameterDumper::DumpDefaultParameters(const pvPath& path) const {
  return DumpParameters(zxGeoLib(measures::zxUnitsFactory::Units::Metric), path);
}

bool zxiParameterDumper::StripShieldFlag(const pvPath& path) const {
  const pvIFileOperations& files = *platform_->GetFileOperations();
  pvByteArray bytes;
  if (!files.read_file(path, bytes).ok()) return false;

  std::string xml(bytes.view());
  const size_t start = xml.find(kShieldFlagStart);
  // If the start is not found, this search begins at npos and finds nothing either, so a dump
  // without the flag is written back unchanged.
  const size_t end = xml.find(kShieldFlagEnd, start);
  // The length takes in the closing tag. With the start at 100 and a value of "true", the end is
  // at 147 and 59 characters go.
  if (end != std::string::npos) xml.erase(start, end + kShieldFlagEnd.size() - start);
  return files.write_file(path, pvByteArray(xml)).ok();
}

bool zxiParameterDumper::DiffParameterFiles(
    const pvPath& first, const pvPath& second,
    std::vector<zxiParameterDifference>& differences) const {
  for (const auto& difference :
       misc::xmlUtils::CompareXMLFiles(first.str().to_utf16(), second.str().to_utf16())) {
    const std::string name = DottedName(difference);
    // A difference without a path has no name to list. The flag is sought within the name because
    // outer elements may stand before it.
    if (difference.path.empty() || name.find(kShieldFlagName) != std::string::npos) continue;
    differences.push_back({platform_->FromUTF8(name),
                           platform_->FromUTF8(difference.secondValue.ToUTF8()),
                           platform_->FromUTF8(difference.firstValue.ToUTF8())});
  }
  return true;
}

// Only the second file's value is listed, not the one it replaced. Without differences the file is
// empty, and that is a success.
bool zxiParameterDumper::WriteParameterDiff(const std::vector<zxiParameterDifference>& differences,
                                            const pvPath& path) const {
  return WriteTextFile(path, [&](std::ostream& file) {
    for (const zxiParameterDifference& difference : differences) {
      file << misc::zxstring(difference.name.to_utf16()) << ": "
           << misc::zxstring(difference.secondValue.to_utf16()) << '\n';
    }
  });
}

bool zxiParameterDumper::WriteDiffOfFiles(const pvPath& first, const pvPath& second,
                                          const pvPath& output) const {
  std::vector<zxiParameterDifference> differences;
  return DiffParameterFiles(first, second, differences) && WriteParameterDiff(differences, output);
}

bool zxiParameterDumper::WriteBaseline(const zxGeoLib& geoLib, const pvPath& baseline) const {
  const pvPath defaults = baseline.parent().join(pvPathText(baseline.stem() + ".default.xml"));
  const pvPath got = baseline.parent().join(pvPathText(baseline.stem() + ".got.xml"));
  // The defaults go first, so that the job's values are the second ones, which the list shows.
  return DumpDefaultParameters(defaults) && DumpParameters(geoLib, got) &&
         WriteDiffOfFiles(defaults, got, baseline);
}

// The file is opened by its Unicode name, and judged only once it is closed: a full disk shows when
// the last bytes are written.
bool zxiParameterDumper::WriteTextFile(const pvPath& path,
                                       const std::function<void(std::ostream&)>& write) const {
  const std::string name = path.str().to_utf8();
  // The char8_t string makes the path read the bytes as UTF-8; a plain string would be taken in
  // the platform's narrow encoding.
  std::ofstream file(std::filesystem::path(std::u8string(name.begin(), name.end())));
  if (file) write(file);
  file.close();
  return file.good() || Failure("Error writing " + path.str());
}

bool zxiParameterDumper::Failure(const pvString& warning) const {
  if (reporter_) reporter_->OnWarning(warning);
  return false;
}
