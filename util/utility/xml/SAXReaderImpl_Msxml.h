#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>

#include "utility/COMInterface.h"
#include "utility/xml/SAXReaderImpl.h"

struct ISAXXMLReader;

namespace Vexal {

// Parses with the system's MSXML. COM is initialised only while the reader is created; after that
// the reader runs under whatever the calling thread has set up.
class SAXReaderImpl_Msxml : public SAXReaderImpl {
 public:
  SAXReaderImpl_Msxml();
  ~SAXReaderImpl_Msxml() override;

  void create() override;
  void createFirstOf(std::initializer_list<const wchar_t*> progIds);
  // Throws `_com_error`, also when there is no reader.
  void setContentHandler(SAXContentHandler* handler) override;
  bool parse(InputStream* stream) override;
  bool parse(const std::wstring& text) override;
  bool parseURL(const std::wstring& url) override;

 private:
  using Parse = std::function<int32_t(ISAXXMLReader&)>;

  ISAXXMLReader& reader() const;
  bool run(const Parse& parse);
  bool runReportingErrors(const Parse& parse, const std::wstring& systemId);

  // What the content handler threw, held until the parser has returned.
  std::exception_ptr handlerFailure_;
  COMInterface::Pointer<ISAXXMLReader> reader_;
};

}  // namespace Vexal
