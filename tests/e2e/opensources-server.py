# A loopback stand-in for the open sources of the e2e test: the current-legislators data set
# at /legislators-current.json and Stooq-style CSV quotes at /q/l/?s=SYMBOL&... (IBM.US from
# the fixture, any other symbol unknown). Logs each request target on stderr.
import http.server
import os
import sys
import urllib.parse

port, fixtures = int(sys.argv[1]), sys.argv[2]


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        if url.path == "/q/l/":
            symbol = urllib.parse.parse_qs(url.query).get("s", [""])[0].upper()
            if symbol == "IBM.US":
                body = open(os.path.join(fixtures, "stooq-quote.csv"), "rb").read()
            else:
                body = ("Symbol,Date,Time,Open,High,Low,Close,Volume,Name\r\n"
                        f"{symbol},N/D,N/D,N/D,N/D,N/D,N/D,N/D,N/D\r\n").encode()
        elif url.path == "/legislators-current.json":
            body = open(os.path.join(fixtures, "legislators-current.json"), "rb").read()
        else:
            self.send_response(404)
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        sys.stderr.write(self.path + "\n")
        sys.stderr.flush()


http.server.HTTPServer(("127.0.0.1", port), Handler).serve_forever()
