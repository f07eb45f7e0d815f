#include "utility/xml/SAXReader.h"

#include <comdef.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>

#include "support/MemoryStreams.h"
#include "support/TempFolder.h"
#include "text/pvString.h"
#include "utility/xml/SAXReaderImpl_Msxml.h"

namespace Vexal {
namespace {

using Text = const std::wstring&;

struct Recorder : SAXContentHandler {
  bool startDocument() override { return Note(L"begin "); }
  bool endDocument() override { return Note(L" end"); }
  bool startPrefixMapping(Text prefix, Text uri) override {
    return Note(L"+" + prefix + L"=" + uri);
  }
  bool endPrefixMapping(Text prefix) override { return Note(L"-" + prefix); }
  bool startElement(Text uri, Text local, Text qualified,
                    const sax::SAXAttributes& attributes) override {
    return Note(L"<" + uri + L"|" + local + L"|" + qualified + L">") && onElement(attributes);
  }
  bool endElement(Text uri, Text local, Text qualified) override {
    return Note(L"</" + uri + L"|" + local + L"|" + qualified + L">");
  }
  bool characters(Text text) override { return Note(text); }
  bool processingInstruction(Text target, Text data) override {
    return Note(L"?" + target + L"|" + data);
  }
  bool skippedEntity(Text name) override { return Note(L"&" + name); }

  bool Note(Text event) {
    events += event;
    return true;
  }

  std::wstring events;
  std::function<bool(const sax::SAXAttributes&)> onElement = [](auto&) { return true; };
};

// Throws where a plain stream would deliver no bytes.
template <class E>
struct EndsWith : support::MemoryInput {
  using MemoryInput::MemoryInput;
  uint64_t read(void* buffer, uint64_t count) override {
    if (position == bytes.size()) throw E();
    return MemoryInput::read(buffer, count);
  }
};

DOM::SAXParseException FailureOf(const std::function<void()>& parse) {
  try {
    parse();
  } catch (const DOM::SAXParseException& failure) {
    return failure;
  }
  ADD_FAILURE() << "the parse did not fail";
  return {};
}

class Sax : public testing::Test {
 protected:
  Sax() {
    reader.create();
    reader.setContentHandler(&recorder);
  }

  std::wstring Write(const std::string& document) {
    return pvString(folder.Write("document.xml", document).c_str()).to_utf16();
  }
  std::wstring TakeEvents() { return std::exchange(recorder.events, {}); }

  support::TempFolder folder;
  Recorder recorder;
  SAXReaderImpl_Msxml reader;
};

TEST_F(Sax, ReportsTheSameEventsFromAFileAStreamAndAText) {
  const std::string document = "<p:a xmlns:p='u'><b>é&amp;<![CDATA[<]]></b></p:a>";
  const std::wstring events = L"begin +p=u<u|a|p:a><|b|b>é&<</|b|b></u|a|p:a>-p end";
  EXPECT_TRUE(reader.parseURL(Write(document)));
  EXPECT_EQ(TakeEvents(), events);
  EndsWith<EndOfStreamException> stream(document);
  EXPECT_TRUE(reader.parse(&stream));
  EXPECT_EQ(TakeEvents(), events);
  EXPECT_TRUE(reader.parse(pvString(document.c_str()).to_utf16()));
  EXPECT_EQ(TakeEvents(), events);
}

// Wine's reader drops processing instructions.
#ifndef _WIN32
TEST_F(Sax, ReportsInstructionsAndEntitiesThatItDoesNotFetch) {
  EXPECT_TRUE(reader.parse(L"<!DOCTYPE a SYSTEM 'far.dtd'><a><?go on?>&outside;</a>"));
  EXPECT_EQ(TakeEvents(), L"begin <|a|a>?go|on&outside</|a|a> end");
}
#endif

TEST_F(Sax, ReadsLongDocumentsAndOtherEncodings) {
  const std::pair<std::string, std::wstring> cases[] = {
      {"<a>" + std::string(50'000, 'x') + "</a>", std::wstring(50'000, L'x')},
      {"<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE9</a>", L"é"},
      {std::string("\xFF\xFE<\0a\0>\0\xAC\x20<\0/\0a\0>\0", 18), L"€"},
  };
  for (const auto& [document, text] : cases) {
    support::MemoryInput stream(document);
    EXPECT_TRUE(reader.parse(&stream));
    EXPECT_EQ(TakeEvents(), L"begin <|a|a>" + text + L"</|a|a> end");
  }
}

TEST_F(Sax, FindsAttributesByTheirExactLocalName) {
  recorder.onElement = [](const sax::SAXAttributes& attributes) {
    if (!attributes.hasAttribute(L"name")) return true;
    EXPECT_EQ(attributes.getLocalNames(), (std::vector<std::wstring>{L"z", L"name", L"name"}));
    EXPECT_EQ(attributes.getValue(L"name").getValue(), L"first");
    EXPECT_TRUE(attributes.getValue(L"z").isValid());
    EXPECT_FALSE(attributes.getValue(L"Name").isValid());
    return false;
  };
  EXPECT_FALSE(reader.parse(L"<a xmlns:p='u'><b z='' p:name='first' name='second'/></a>"));
  EXPECT_TRUE(TakeEvents().ends_with(L"<|b|b>"));
}

TEST_F(Sax, SaysWhereAndWhyADocumentIsMalformed) {
  const std::wstring path = Write("<a>\n<b>\n  </c></a>");
  const DOM::SAXParseException failure = FailureOf([&] { reader.parseURL(path); });
  EXPECT_LT(failure.errorCode, 0);
  EXPECT_EQ(failure.lineNumber, 3);
  EXPECT_GT(failure.columnNumber, 0);
  EXPECT_FALSE(failure.errorMessage.empty() || failure.errorMessage.ends_with(L'\n'));
  EXPECT_EQ(failure.systemId, path);
  EXPECT_STREQ(failure.getTypeName(), "Vexal::DOM::SAXParseException");

  EXPECT_FALSE(reader.parse(L"<a><b></a>"));
  EXPECT_TRUE(reader.parseURL(Write("<a/>")));
}

TEST_F(Sax, FailsOnInputThatCannotBeRead) {
  EXPECT_LT(FailureOf([&] { reader.parseURL(Write("<a/>") + L".missing"); }).errorCode, 0);
  EndsWith<IOException> broken("<a>");
  EXPECT_LT(FailureOf([&] { reader.parse(&broken); }).errorCode, 0);
  EXPECT_LT(FailureOf([&] { reader.parse(static_cast<InputStream*>(nullptr)); }).errorCode, 0);
}

TEST_F(Sax, StopsAtAHandlerThatRefusesOrThrows) {
  const std::wstring path = Write("<a><b/></a>");
  recorder.onElement = [](auto&) -> bool { throw std::runtime_error("no"); };
  EXPECT_THROW(reader.parseURL(path), DOM::SAXException);
  EXPECT_EQ(TakeEvents(), L"begin <|a|a>");

  recorder.onElement = [](auto&) { return false; };
  EXPECT_EQ(FailureOf([&] { reader.parseURL(path); }).errorCode, E_FAIL);
  EXPECT_EQ(TakeEvents(), L"begin <|a|a>");
}

TEST(SaxCreation, TakesTheFirstReaderThatExists) {
  SAXReaderImpl_Msxml reader;
  EXPECT_THROW(reader.createFirstOf({L"No.Such.Reader"}), DOM::SAXFactoryException);
  EXPECT_THROW(reader.setContentHandler(nullptr), _com_error);
  EXPECT_EQ(FailureOf([&] { reader.parseURL(L"a.xml"); }).errorCode, E_POINTER);
  EXPECT_FALSE(reader.parse(L"<a/>"));

  reader.createFirstOf({L"No.Such.Reader", L"Msxml2.SAXXMLReader.6.0", L"Nor.This"});
  EXPECT_TRUE(reader.parse(L"<a/>"));
}

TEST(SaxCreation, LeavesTheThreadsUseOfComAsItWas) {
  const auto canEnter = [](bool multithreaded) {
    const COMInterface::Initialization entry = COMInterface::initialize(multithreaded);
    const COMInterface::Guard guard(entry);
    return entry.mustUninitialize;
  };
  for (const bool multithreaded : {false, true}) {
    {
      const COMInterface::Guard own(COMInterface::initialize(multithreaded));
      EXPECT_TRUE(SAXReader().initialize());
      EXPECT_FALSE(canEnter(!multithreaded));
    }
    EXPECT_TRUE(canEnter(!multithreaded));
  }
}

}  // namespace
}  // namespace Vexal
