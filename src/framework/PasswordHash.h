#pragma once

#include <QByteArray>
#include <QString>

// Salted, slow one-way hashes of secrets (PBKDF2-HMAC-SHA256) in one text
// form, "$pbkdf2-sha256$<iterations>$<salt>$<hash>" with salt and hash in
// Base64, so that a stored value tells by its form whether it is a hash.
// The secret's text is hashed exactly as given (UTF-8); callers that match
// secrets with letter case ignored fold them first.
namespace PasswordHash {

// The iteration count of new hashes.
inline constexpr qint64 kIterations = 200000;
inline constexpr qint64 kSaltBytes = 16;

// A new hash of the secret under a fresh random salt: two hashes of one
// secret differ. Raises when the system's random source fails.
QString Make(const QString& secret, qint64 iterations = kIterations);

// Whether the stored value is a well-formed hash: the prefix, an iteration
// count in range, a salt and a hash of its length in Base64. Anything else,
// a password that merely begins like a hash included, is plain text.
bool IsHash(const QString& stored);

// The iteration count of a well-formed hash; 0 for anything else.
qint64 Iterations(const QString& stored);

// Whether the secret hashes to the stored value under its salt and
// iteration count, compared in constant time. False for a value that is not
// a well-formed hash.
bool Verify(const QString& secret, const QString& stored);

// A well-formed hash at the iteration count of new hashes that no secret is
// expected to match: verifying against it costs what verifying against a
// stored hash costs, so a check of a login that does not exist takes as long
// as one of a login that does.
QString Decoy();

// The iterations derived by this process so far, over every Make and Verify:
// what lets two paths show that they did the same work.
qint64 IterationsDerived();

// Bytes from the system's cryptographic random source; raises when it fails.
QByteArray RandomBytes(qint64 count);

}  // namespace PasswordHash
