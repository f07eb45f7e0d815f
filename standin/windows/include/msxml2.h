#pragma once

// The event-driven XML reader, over expat. A text comes as a pointer and a length and is valid
// during the call that hands it over.

#include <ole2.h>

struct ISAXLocator : IUnknown {
  // Both count from 1.
  virtual HRESULT getColumnNumber(int* column) = 0;
  virtual HRESULT getLineNumber(int* line) = 0;
};

struct ISAXAttributes : IUnknown {
  virtual HRESULT getLength(int* count) = 0;
  virtual HRESULT getLocalName(int index, const wchar_t** name, int* length) = 0;
  virtual HRESULT getValue(int index, const wchar_t** value, int* length) = 0;
};

// A failure that a handler returns ends the parse and becomes its result.
struct ISAXContentHandler : IUnknown {
  virtual HRESULT putDocumentLocator(ISAXLocator* locator) = 0;
  virtual HRESULT startDocument() = 0;
  virtual HRESULT endDocument() = 0;
  virtual HRESULT startPrefixMapping(const wchar_t* prefix, int prefixLength, const wchar_t* uri,
                                     int uriLength) = 0;
  virtual HRESULT endPrefixMapping(const wchar_t* prefix, int length) = 0;
  virtual HRESULT startElement(const wchar_t* uri, int uriLength, const wchar_t* localName,
                               int localLength, const wchar_t* qualifiedName, int qualifiedLength,
                               ISAXAttributes* attributes) = 0;
  virtual HRESULT endElement(const wchar_t* uri, int uriLength, const wchar_t* localName,
                             int localLength, const wchar_t* qualifiedName,
                             int qualifiedLength) = 0;
  virtual HRESULT characters(const wchar_t* text, int length) = 0;
  // Never called: the reader does not validate, so all white space counts as characters.
  virtual HRESULT ignorableWhitespace(const wchar_t* text, int length) = 0;
  virtual HRESULT processingInstruction(const wchar_t* target, int targetLength,
                                        const wchar_t* data, int dataLength) = 0;
  virtual HRESULT skippedEntity(const wchar_t* name, int length) = 0;
};

// Every error that expat finds is fatal.
struct ISAXErrorHandler : IUnknown {
  virtual HRESULT error(ISAXLocator* locator, const wchar_t* message, HRESULT code) = 0;
  virtual HRESULT fatalError(ISAXLocator* locator, const wchar_t* message, HRESULT code) = 0;
  virtual HRESULT ignorableWarning(ISAXLocator* locator, const wchar_t* message, HRESULT code) = 0;
};

struct ISAXXMLReader : IUnknown {
  virtual HRESULT putContentHandler(ISAXContentHandler* handler) = 0;
  virtual HRESULT putErrorHandler(ISAXErrorHandler* handler) = 0;
  // Takes the document's text or an `ISequentialStream` of its bytes.
  virtual HRESULT parse(VARIANT input) = 0;
  // Takes the path of a file. Nothing is fetched from elsewhere, external entities included.
  virtual HRESULT parseURL(const wchar_t* path) = 0;
};
