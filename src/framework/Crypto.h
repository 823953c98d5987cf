#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// Random bytes, RSA signatures and AES over OpenSSL. Keys of the RSA
// routines are hexadecimal text of their DER form: a private key as PKCS#8,
// a public key as an X.509 SubjectPublicKeyInfo. Signatures are PKCS#1 v1.5
// over SHA-256. A key that cannot be read, or a failure of the library, is
// raised as a RuntimeException with number -1.
namespace Crypto {

// Bytes from the system's cryptographically secure generator.
QByteArray GenerateRandomBytes(qint64 count);

QByteArray RSASign(const QByteArray& data, const QString& privateKeyHex);
// False for a signature that does not match; raises for an unreadable key.
bool RSAVerifySignature(const QByteArray& data, const QByteArray& signature, const QString& publicKeyHex);

// AES-256 in CBC mode with PKCS#7 padding; the key is 32 bytes, the
// initialisation vector 16. Decrypting data that is not whole blocks or
// whose padding is wrong raises.
QByteArray AesCbcEncrypt(const QByteArray& key, const QByteArray& iv, const QByteArray& plain);
QByteArray AesCbcDecrypt(const QByteArray& key, const QByteArray& iv, const QByteArray& cipher);

// A new 2048-bit RSA key pair as the hexadecimal DER texts above
// (upper case, one line): for installations and tests that make their own.
struct KeyPair {
  QString PrivateKeyHex;
  QString PublicKeyHex;
};
KeyPair GenerateRsaKeyPair();

// A new self-signed TLS certificate and its private key (P-256), both as PEM text,
// valid for ten years for the host names and IP addresses given (the first
// is also the common name): from a minute before now, or from the moment
// given.
struct Certificate {
  QByteArray CertificatePem;
  QByteArray PrivateKeyPem;
};
Certificate MakeSelfSignedCertificate(const QStringList& hosts, const QDateTime& validFrom = QDateTime());

// The dates between which the first certificate of the PEM text is valid,
// in UTC; none when the text holds no certificate that can be read.
struct CertificateDates {
  QDateTime ValidFrom;
  QDateTime ValidUntil;
};
std::optional<CertificateDates> ReadCertificateDates(const QByteArray& pem);

}  // namespace Crypto
