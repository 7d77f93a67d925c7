#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by scripts/bench.sh in private mount and network namespaces of its own (unshare): serves
# the online results file over https at the program's own address, www.vantor2008.org on port
# 443 of this namespace's loopback, with a certificate made for the run that the system's
# certificates trust here (a copy of the system's folder and bundle with it added, mounted over
# them), runs the command given, and stops the server.
# Usage: https_server.sh FOLDER RESULTS_FILE COMMAND [ARGUMENT...]
set -e
folder="$1"
results="$2"
shift 2
mkdir -p "$folder"
ip link set lo up

openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 \
    -subj /CN=www.vantor2008.org -addext subjectAltName=DNS:www.vantor2008.org \
    -keyout "$folder/key.pem" -out "$folder/certificate.pem" 2>/dev/null
cp -RP /etc/ssl/certs "$folder/certs"
cp "$folder/certificate.pem" "$folder/certs/vantor-bench.pem"
ln -s vantor-bench.pem \
    "$folder/certs/$(openssl x509 -in "$folder/certificate.pem" -noout -subject_hash).0"
cat "$folder/certificate.pem" >>"$folder/certs/ca-certificates.crt"
mount --bind "$folder/certs" /etc/ssl/certs
printf '127.0.0.1 localhost www.vantor2008.org\n' >"$folder/hosts"
mount --bind "$folder/hosts" /etc/hosts

# The reply as a web server sends a static file, its length announced. Its version is older
# than any, so that no newer version is offered.
mkdir -p "$folder/www/vantor2008/onlineupdate"
sed 's/^\([^<]*<->\)[^<]*\(<->vantor2008onlinedb\)/\11.0\2/' "$results" >"$folder/body"
{
    printf 'HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: %d\r\n\r\n' \
        "$(wc -c <"$folder/body")"
    cat "$folder/body"
} >"$folder/www/vantor2008/onlineupdate/db_vantor2008_en.txt"
(cd "$folder/www" && exec openssl s_server -quiet -HTTP -accept 127.0.0.1:443 \
    -cert "$folder/certificate.pem" -key "$folder/key.pem") >"$folder/server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null' EXIT
for i in $(seq 50); do
    ss -Hltn 'sport = :443' | grep -q . && break
    sleep 0.1
done
"$@"
