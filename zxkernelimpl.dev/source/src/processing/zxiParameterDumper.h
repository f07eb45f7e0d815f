#pragma once

#include <functional>
#include <iosfwd>
#include <vector>

#include "files/pvPath.h"
#include "system/pvStatus.h"

class zxGeoLib;
class zxaMessageReporter;
class zxaPlatform;

// Writes the engine's whole state. A failure is the engine's exception.
pvStatus WriteStateFile(const pvPath& path, const zxGeoLib& geoLib);

// A parameter that differs between two dumps. Its name is dotted, from the outermost group in.
struct zxiParameterDifference {
  pvString name;
  pvString secondValue;
  pvString firstValue;
};

// Writes the engine's parameters as XML, and lists of the differences between two such dumps.
// A file that cannot be written gives a warning and false.
class zxiParameterDumper {
 public:
  // Without a reporter it reports nothing.
  zxiParameterDumper(const zxaPlatform* platform, const zxaMessageReporter* reporter)
      : platform_(platform), reporter_(reporter) {}

  bool DumpParameters(const zxGeoLib& geoLib, const pvPath& path) const;
  bool DumpDefaultParameters(const pvPath& path) const;
  // This one flag holds garbage, which would differ from dump to dump.
  bool StripShieldFlag(const pvPath& path) const;

  // Appends to the differences.
  bool DiffParameterFiles(const pvPath& first, const pvPath& second,
                          std::vector<zxiParameterDifference>& differences) const;
  bool WriteParameterDiff(const std::vector<zxiParameterDifference>& differences,
                          const pvPath& path) const;
  bool WriteDiffOfFiles(const pvPath& first, const pvPath& second, const pvPath& output) const;

  // Lists what the job changed from the defaults; the two dumps compared stay beside the list.
  bool WriteBaseline(const zxGeoLib& geoLib, const pvPath& baseline) const;

 private:
  bool WriteTextFile(const pvPath& path, const std::function<void(std::ostream&)>& write) const;
  // Always false.
  bool Failure(const pvString& warning) const;

  const zxaPlatform* platform_;
  const zxaMessageReporter* reporter_;
};
