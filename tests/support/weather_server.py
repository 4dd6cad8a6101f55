#!/usr/bin/env python3
"""A local stand-in for the current-weather service, for the weather tests.

It makes a throwaway certificate authority with the openssl command in the
directory given by --dir, then serves HTTPS on 127.0.0.1 only, on free ports:

  trusted     certificate for 127.0.0.1 and localhost, signed by the test CA
  other_port  the same certificate and answers as trusted, on a port of its own
  untrusted   the same names, signed by a second CA that no client is given
  wrong_name  signed by the test CA, but for another host name only

When all four listen it prints one JSON line on standard output:
  {"trusted": PORT, "other_port": PORT, "untrusted": PORT, "wrong_name": PORT, "ca": "PATH"}

The answer depends on the city in the query (case does not matter):
  the home city (--home, "Wismar" unless given), "rostock"
                   a complete answer with the service's own spelling
  "echo..."        a complete answer whose name is the raw query string received
                   (blanks around the city do not matter here)
  "teapot"         status 404, yet a complete answer
  "twoweather"     a complete answer with two weather elements, 500 then 701
  "emptyweather"   a complete answer with an empty weather array
  "notjson"        status 502 with an HTML body
  "silent"         reads the request, then says nothing for --hold seconds
  "endless"        status 200 without a length, then blanks until the client leaves
  "oversize"       a complete answer padded to 1 MiB, with its length
  "unannounced"    the same without a length: only the connection's end delimits it
  "sizedN"         a complete answer padded to exactly N bytes, with its length
  "unsizedN"       the same without a length
  "deep"           an array nested 30000 levels deep (60000 bytes)
  "moved"          a redirect to this server's own answer for "rostock"
  "elsewhere"      a redirect to the answer for "rostock" under the name "localhost"
                   (the same server and port, but another host name)
  "downgrade"      a redirect to the answer for "rostock" over plain http
  "otherport"      a redirect to the answer for "rostock" on the other_port server
                   (the same host name and a trusted certificate, but another port)
  "loop"           a redirect to "loop" again
  "hopsN"          a redirect to "hops(N-1)"; "hops0" is the answer for "rostock"
  anything else    status 404 with the service's error object

The server stops by itself when standard input closes or after --lifetime seconds.
"""

import argparse
import http.server
import json
import os
import re
import ssl
import subprocess
import sys
import threading
import urllib.parse

STOPPING = threading.Event()
HOLD_SECONDS = 60.0

ANSWERS = None  # the folder of answer bodies the tests share (--answers)


def body(name):
    with open(os.path.join(ANSWERS, name), "rb") as f:
        return f.read()


def answer(name, **extra):
    """The home city's clear-sky answer, under another name and with extra fields."""
    fields = json.loads(body("wismar_clear_sky.json"))
    fields["name"] = name
    fields.update(extra)
    return json.dumps(fields).encode()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"
    server_version = "LocalWeather/1"

    def log_message(self, *args):
        pass

    def send_body(self, status, body, content_type="application/json; charset=utf-8"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def redirect(self, scheme, host, query, port=None):
        port = port or self.server.server_address[1]
        self.send_response(302)
        self.send_header("Location", f"{scheme}://{host}:{port}/data/2.5/weather?{query}")
        self.send_header("Content-Length", "0")
        self.end_headers()

    def do_GET(self):
        path, _, query = self.path.partition("?")
        if path != "/data/2.5/weather":
            self.send_body(404, b'{"cod":"404","message":"Internal error"}')
            return
        city = urllib.parse.parse_qs(query, keep_blank_values=True).get("q", [""])[-1]
        key = city.lower()
        home = self.server.home
        sized = re.fullmatch(r"(un)?sized(\d+)", key)
        hops = re.fullmatch(r"hops(\d+)", key)
        if key == home.lower():
            self.send_body(200, answer(home))
        elif key == "rostock":
            self.send_body(200, body("rostock_overcast.json"))
        elif key.strip().startswith("echo"):
            self.send_body(200, answer(query))
        elif key == "teapot":
            self.send_body(404, body("teapot_overcast.json"))
        elif key == "twoweather":
            self.send_body(200, body("fog_after_rain.json"))
        elif key == "emptyweather":
            self.send_body(200, body("empty_weather.json"))
        elif key == "notjson":
            self.send_body(502, body("bad_gateway.html"), "text/html")
        elif key == "silent":
            STOPPING.wait(HOLD_SECONDS)
            self.close_connection = True
        elif key == "endless":
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.end_headers()
            chunk = b" " * 16384
            try:
                for _ in range(100000):
                    self.wfile.write(chunk)
            except OSError:
                pass
        elif key == "oversize":
            padding = " " * (1 << 20)
            self.send_body(200, answer("Gross", padding=padding))
        elif key == "unannounced":
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.end_headers()
            try:
                self.wfile.write(answer("Gross", padding=" " * (1 << 20)))
            except OSError:
                pass
        elif sized:
            sized_body = answer("Genau", padding="")
            sized_body = answer("Genau", padding=" " * (int(sized[2]) - len(sized_body)))
            if sized[1]:
                self.send_response(200)
                self.send_header("Content-Type", "application/json")
                self.end_headers()
                try:
                    self.wfile.write(sized_body)
                except OSError:
                    pass
            else:
                self.send_body(200, sized_body)
        elif hops and int(hops[1]) > 0:
            following = "q=hops%d" % (int(hops[1]) - 1)
            self.redirect("https", "127.0.0.1",
                          query.replace("q=" + urllib.parse.quote(city), following))
        elif hops:
            self.send_body(200, body("rostock_overcast.json"))
        elif key == "deep":
            self.send_body(200, b"[" * 30000 + b"]" * 30000)
        elif key in ("moved", "elsewhere", "downgrade", "otherport", "loop"):
            target = query.replace("q=" + urllib.parse.quote(city), "q=rostock")
            if key == "moved":
                self.redirect("https", "127.0.0.1", target)
            elif key == "elsewhere":
                self.redirect("https", "localhost", target)
            elif key == "downgrade":
                self.redirect("http", "127.0.0.1", target)
            elif key == "otherport":
                self.redirect("https", "127.0.0.1", target, self.server.other_port)
            else:
                self.redirect("https", "127.0.0.1", query)
        else:
            self.send_body(404, body("error_city_not_found.json"))


class TlsServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, context, home):
        super().__init__(("127.0.0.1", 0), Handler)
        self.context = context
        self.home = home
        self.other_port = None

    def finish_request(self, request, client_address):
        # The handshake runs in the connection's own thread, so a client that
        # never completes it holds up nobody else.
        request.settimeout(HOLD_SECONDS + 30)
        try:
            tls = self.context.wrap_socket(request, server_side=True)
        except (ssl.SSLError, OSError):
            return
        try:
            super().finish_request(tls, client_address)
        except (ssl.SSLError, OSError):
            pass

    def handle_error(self, request, client_address):
        pass


def openssl(*args):
    subprocess.run(["openssl", *args], check=True, capture_output=True)


def make_ca(directory, name):
    key = os.path.join(directory, name + ".key")
    cert = os.path.join(directory, name + ".pem")
    openssl("req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
            "-nodes", "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=" + name,
            "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    return key, cert


def make_server_cert(directory, name, ca, alt_names):
    key = os.path.join(directory, name + ".key")
    csr = os.path.join(directory, name + ".csr")
    cert = os.path.join(directory, name + ".pem")
    ext = os.path.join(directory, name + ".ext")
    with open(ext, "w") as f:
        f.write("subjectAltName=" + alt_names + "\n"
                "basicConstraints=CA:FALSE\n"
                "keyUsage=critical,digitalSignature\n"
                "extendedKeyUsage=serverAuth\n")
    openssl("req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
            "-keyout", key, "-out", csr, "-subj", "/CN=" + name)
    openssl("x509", "-req", "-in", csr, "-CA", ca[1], "-CAkey", ca[0], "-CAcreateserial",
            "-out", cert, "-days", "2", "-extfile", ext)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    return context


def serve(context, home):
    server = TlsServer(context, home)
    # Stopping waits for the loop to look again; the default half second, three
    # servers over, would be most of a short test's time.
    threading.Thread(target=server.serve_forever, kwargs={"poll_interval": 0.05},
                     daemon=True).start()
    return server


def main():
    global HOLD_SECONDS, ANSWERS
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--answers", required=True, help="folder of the answer bodies")
    parser.add_argument("--home", default="Wismar")
    parser.add_argument("--hold", type=float, default=60.0)
    parser.add_argument("--lifetime", type=float, default=900.0)
    args = parser.parse_args()
    ANSWERS = args.answers
    HOLD_SECONDS = args.hold

    test_ca = make_ca(args.dir, "test-ca")
    other_ca = make_ca(args.dir, "other-ca")
    loopback = "IP:127.0.0.1,DNS:localhost"
    trusted = make_server_cert(args.dir, "trusted", test_ca, loopback)
    servers = {
        "trusted": serve(trusted, args.home),
        "other_port": serve(trusted, args.home),
        "untrusted": serve(make_server_cert(args.dir, "untrusted", other_ca, loopback), args.home),
        "wrong_name": serve(make_server_cert(args.dir, "wrong-name", test_ca,
                                             "DNS:weather.invalid"), args.home),
    }
    for server in servers.values():
        server.other_port = servers["other_port"].server_address[1]
    ready = {name: server.server_address[1] for name, server in servers.items()}
    ready["ca"] = test_ca[1]
    print(json.dumps(ready), flush=True)

    def watch_stdin():
        sys.stdin.read()
        STOPPING.set()

    threading.Thread(target=watch_stdin, daemon=True).start()
    STOPPING.wait(args.lifetime)
    STOPPING.set()
    for server in servers.values():
        server.shutdown()
        server.server_close()


if __name__ == "__main__":
    main()
