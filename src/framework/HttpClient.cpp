#include "framework/HttpClient.h"

#include <curl/curl.h>
#include <QFile>
#include <QUrl>
#include <memory>
#include <mutex>

namespace {

void GlobalInitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct ReplySink {
  QByteArray* body;
  qint64 limit;
  bool overflow = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<ReplySink*>(user);
  const size_t bytes = size * count;
  if (sink->body->size() + qint64(bytes) > sink->limit) {
    sink->overflow = true;
    return 0;  // makes the transfer fail
  }
  sink->body->append(data, qsizetype(bytes));
  return bytes;
}

struct CurlDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct SlistDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

HttpClient::HttpClient() { GlobalInitOnce(); }

void HttpClient::SetTimeoutMs(qint64 milliseconds) { mTimeoutMs = qMax<qint64>(1, milliseconds); }

void HttpClient::SetRequestHeader(const QString& name, const QString& value) {
  for (qsizetype i = 0; i < mHeaders.size(); ++i) {
    if (mHeaders[i].first.compare(name, Qt::CaseInsensitive) == 0) {
      mHeaders.removeAt(i);
      break;
    }
  }
  if (!value.isEmpty()) mHeaders.append({name, value});
}

HttpResponse HttpClient::Get(const QString& url) const { return Perform(url, nullptr, QString()); }

HttpResponse HttpClient::Post(const QString& url, const QByteArray& body, const QString& contentType) const {
  return Perform(url, &body, contentType);
}

HttpResponse HttpClient::PostForm(const QString& url, const FormFields& fields) const {
  const QByteArray body = EncodeForm(fields);
  return Perform(url, &body, QStringLiteral("application/x-www-form-urlencoded"));
}

QByteArray HttpClient::EncodeForm(const FormFields& fields) {
  QByteArray form;
  for (const auto& [name, value] : fields) {
    if (!form.isEmpty()) form += '&';
    form += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
  }
  return form;
}

HttpResponse HttpClient::Perform(const QString& url, const QByteArray* postBody, const QString& contentType) const {
  HttpResponse response;
  const QUrl parsed(url, QUrl::StrictMode);
  const QString scheme = parsed.scheme().toLower();
  if (!parsed.isValid() || (scheme != u"http" && scheme != u"https") || parsed.host().isEmpty()) {
    response.ErrorCode = CURLE_URL_MALFORMAT;
    response.ErrorMessage = QStringLiteral("Invalid address: %1").arg(url);
    return response;
  }

  std::unique_ptr<CURL, CurlDeleter> handle(curl_easy_init());
  if (!handle) {
    response.ErrorCode = CURLE_FAILED_INIT;
    response.ErrorMessage = QStringLiteral("The HTTP client could not be started.");
    return response;
  }
  CURL* curl = handle.get();
  char errorText[CURL_ERROR_SIZE] = {};
  ReplySink sink{&response.Body, mMaxReplyBytes};
  const QByteArray urlBytes = parsed.toEncoded();

  curl_easy_setopt(curl, CURLOPT_URL, urlBytes.constData());
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, mSecureOnly ? "https" : "http,https");
  const QByteArray trusted = QFile::encodeName(mTrustedCertificates);
  if (!trusted.isEmpty()) curl_easy_setopt(curl, CURLOPT_CAINFO, trusted.constData());
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  std::unique_ptr<curl_slist, SlistDeleter> connectTo;
  for (const QString& entry : mConnectTo) {
    connectTo.reset(curl_slist_append(connectTo.release(), entry.toUtf8().constData()));
  }
  if (connectTo) curl_easy_setopt(curl, CURLOPT_CONNECT_TO, connectTo.get());
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(mTimeoutMs));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(mTimeoutMs));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);

  std::unique_ptr<curl_slist, SlistDeleter> headers;
  QList<QByteArray> headerLines;
  for (const auto& [name, value] : mHeaders) headerLines.append((name + QStringLiteral(": ") + value).toUtf8());
  if (postBody != nullptr && !contentType.isEmpty()) headerLines.append("Content-Type: " + contentType.toUtf8());
  for (const QByteArray& line : headerLines) headers.reset(curl_slist_append(headers.release(), line.constData()));
  if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());

  if (postBody != nullptr) {
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, postBody->constData());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(postBody->size()));
  } else {
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  }

  const CURLcode result = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  response.StatusCode = status;
  char* type = nullptr;
  if (curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type != nullptr) {
    response.ContentType = QString::fromLatin1(type);
  }

  if (result == CURLE_OK) {
    response.Success = true;
    return response;
  }
  response.Body.clear();
  response.ErrorCode = result;
  response.TimedOut = result == CURLE_OPERATION_TIMEDOUT;
  response.ErrorMessage = sink.overflow ? QStringLiteral("The reply is larger than %1 bytes.").arg(mMaxReplyBytes)
                                        : QString::fromUtf8(errorText[0] != 0 ? errorText : curl_easy_strerror(result));
  return response;
}
